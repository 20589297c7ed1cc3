// The smallest real project, spelled out byte by byte: one top item Home (link index.htm, never
// generated), every setting at its default, no variables. 339 bytes in V1.1.
#pragma once

#include <string>

inline std::string LittleEndian32(unsigned value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
    return bytes;
}

inline std::string HomeExampleBytes() {
    const std::string tree = std::string("\x04\x00Home\x09\x00index.htm\x00\x00\x00\x00\x00", 22);
    std::string settings;
    for (const char* line :
         {"TextColor=clNone|", "BackgroundColor=clNone|", "LinkColor=clNone|", "ALinkColor=clNone|",
          "VLinkColor=clNone|", "HoverColor=clNone|", "FirstLetterColor=clNone|", "Title=|", "Font=|",
          "FontSize=|", "SubmenuFont=|", "SubmenuFontSize=|", "SubmenuLeftMargin=|", "BackgroundImage=|",
          "hr=<hr>|", "Template=|", "Filename=|", "fileext=|"}) {
        settings += std::string(line) + "\r\n";
    }
    return std::string("\x03PVB\x01\x01", 6) + LittleEndian32(22) + tree + std::string(1, '\0') +
           LittleEndian32(static_cast<unsigned>(settings.size())) + settings + std::string(1, '\0') +
           LittleEndian32(0);
}

// The same document as JSON, as small as the tool accepts it.
inline const char* HomeExampleJson = R"({"items": [{"caption": "Home", "link": "index.htm"}]})";

// What "show" prints for it when the file is named home.pvb.
inline const char* HomeExampleShown = R"({
  "name": "home.pvb",
  "format": 1,
  "settings": {
    "TextColor": "clNone",
    "BackgroundColor": "clNone",
    "LinkColor": "clNone",
    "ALinkColor": "clNone",
    "VLinkColor": "clNone",
    "HoverColor": "clNone",
    "FirstLetterColor": "clNone",
    "Title": "",
    "Font": "",
    "FontSize": "",
    "SubmenuFont": "",
    "SubmenuFontSize": "",
    "SubmenuLeftMargin": "",
    "BackgroundImage": "",
    "hr": "<hr>",
    "Template": "",
    "Filename": "",
    "fileext": ""
  },
  "items": [
    {
      "caption": "Home",
      "link": "index.htm",
      "target": "",
      "linkId": "",
      "children": []
    }
  ],
  "variables": []
}
)";
