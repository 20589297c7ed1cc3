// The three-level example menu that the shipped template sets are shown and checked with.
#pragma once

#include "hwhtml.h"

#include <string>

namespace demomenu {

inline MenuItem& add(ThwHTML& document, MenuItem& parent, const std::string& caption,
                     const std::string& link) {
    MenuItem& item = document.Tree().AddChild(parent, caption);
    document.AttachItemData(item);
    item.Data()->Link = link;
    item.Data()->Target = "inhalt"; // the content frame of the frameset example
    return item;
}

// Start; Produkte with Software (Editor, Übersetzer), Hardware (Tastaturen) and Zubehör;
// Service with Downloads and Kontakt; Über uns. Captions and title are Windows-1252.
inline void Build(ThwHTML& document) {
    MenuItem& root = document.Tree().Root();
    add(document, root, "Start", "start.html");
    MenuItem& products = add(document, root, "Produkte", "produkte.html");
    MenuItem& software = add(document, products, "Software", "software.html");
    add(document, software, "Editor", "editor.html");
    add(document, software,
        "\xDC"
        "bersetzer",
        "uebersetzer.html");
    MenuItem& hardware = add(document, products, "Hardware", "hardware.html");
    add(document, hardware, "Tastaturen", "tastaturen.html");
    add(document, products, "Zubeh\xF6r", "zubehoer.html");
    MenuItem& service = add(document, root, "Service", "service.html");
    add(document, service, "Downloads", "downloads.html");
    add(document, service, "Kontakt", "kontakt.html");
    add(document, root,
        "\xDC"
        "ber uns",
        "ueber.html");
    document.SetStringValue(1, "Beispiel GmbH");
}

} // namespace demomenu
