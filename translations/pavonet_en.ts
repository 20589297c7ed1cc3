<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CDialog</name>
    <message>
        <source>Copyright © Harlowe Software. Alle Rechte vorbehalten.

Homepage: </source>
        <translation>Copyright © Harlowe Software. All rights reserved.

Home page: </translation>
    </message>
</context>
<context>
    <name>Cp1252ItemDelegate</name>
    <message>
        <source>Beschriftung von %1</source>
        <translation>Caption of %1</translation>
    </message>
</context>
<context>
    <name>Cp1252Validator</name>
    <message>
        <source>Das Zeichen „%1“ (%2) kann nicht gespeichert werden: erlaubt sind nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252).</source>
        <translation>The character “%1” (%2) cannot be saved: only characters of the Western European character set (Windows-1252) are allowed.</translation>
    </message>
</context>
<context>
    <name>DocumentHistory</name>
    <message>
        <source>Untermenü %1</source>
        <translation>Submenu %1</translation>
    </message>
    <message>
        <source>Hinzufügen von %1</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <source>Umbenennen von %1</source>
        <translation>Rename %1</translation>
    </message>
    <message>
        <source>Löschen von %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Verschieben von %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Link von %1</source>
        <translation>Link of %1</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dateiendung</source>
        <translation>File extension</translation>
    </message>
    <message>
        <source>Ändern von %1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>Wahl der Vorlage %1</source>
        <translation>Choose template %1</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Hinzufügen der Variablen %1</source>
        <translation>Add variable %1</translation>
    </message>
    <message>
        <source>Ändern der Variablen %1</source>
        <translation>Change variable %1</translation>
    </message>
    <message>
        <source>Löschen der Variablen %1</source>
        <translation>Delete variable %1</translation>
    </message>
    <message>
        <source>Verschieben der Variablen %1</source>
        <translation>Move variable %1</translation>
    </message>
    <message>
        <source>Ausschneiden von %1</source>
        <translation>Cut %1</translation>
    </message>
    <message>
        <source>Link und Zielfenster von %1</source>
        <translation>Link and target frame of %1</translation>
    </message>
    <message>
        <source>Zielfenster von %1</source>
        <translation>Target frame of %1</translation>
    </message>
    <message>
        <source>Importieren von %1</source>
        <translation>Import %1</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Durchsuchen...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Das fertige Menü wird unter diesem Dateinamen gespeichert.</source>
        <translation>The finished menu is saved under this file name.</translation>
    </message>
    <message>
        <source>Geben Sie hier die Endung an, die die Dateien mit den Untermenüs haben sollen.
Falls Sie keine Endung angeben, wird die Endung der Hauptdatei benutzt</source>
        <translation>Enter the extension the files with the submenus are to have.
Without an extension, the extension of the main file is used</translation>
    </message>
    <message>
        <source>Vorlage(n)</source>
        <translation>Template(s)</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Vorlage aus, aus der das Menü erstellt werden soll.</source>
        <translation>Choose the template from which the menu is generated.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateiendung:</source>
        <translation>File extension:</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Vorlage(n):</source>
        <translation>Template(s):</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>HTML (*.htm, *html)|*.htm; *.html|Alle Dateien (*.*)|*.*</source>
        <translation>HTML (*.htm, *html)|*.htm; *.html|All files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>HistoryDock</name>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Ausgangszustand</source>
        <translation>Initial state</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>HTML-Seite (ihre Navigation)</source>
        <translation>HTML page (its navigation)</translation>
    </message>
    <message>
        <source>Sitemap (sitemap.xml)</source>
        <translation>Sitemap (sitemap.xml)</translation>
    </message>
    <message>
        <source>Ordner mit Seiten</source>
        <translation>Folder of pages</translation>
    </message>
    <message>
        <source>Hugo-Konfiguration (Menü)</source>
        <translation>Hugo configuration (menu)</translation>
    </message>
    <message>
        <source>OPML-Gliederung</source>
        <translation>OPML outline</translation>
    </message>
    <message>
        <source>&amp;Datei…</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>&amp;Ordner…</source>
        <translation>F&amp;older...</translation>
    </message>
    <message>
        <source>A&amp;uswählen…</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Quelle:</source>
        <translation>&amp;Source:</translation>
    </message>
    <message>
        <source>&amp;Art:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <source>&amp;Website-Ordner:</source>
        <translation>S&amp;ite folder:</translation>
    </message>
    <message>
        <source>&amp;Menü:</source>
        <translation>&amp;Menu:</translation>
    </message>
    <message>
        <source>Der Ordner der Website: Links einer Sitemap und eines Ordners werden relativ zu ihm, Links einer Seite ab der Wurzel (&quot;/a.html&quot;) relativ zur Seite in ihm; eine Sitemap nimmt die Titel ihrer Seiten aus ihm. Leer beim Ordner: der gelesene Ordner.</source>
        <translation>The site&apos;s folder: links of a sitemap or a folder become relative to it, links of a page from the root (&quot;/a.html&quot;) relative to the page within it; a sitemap takes its pages&apos; titles from it. Empty for a folder: the folder read.</translation>
    </message>
    <message>
        <source>Das Menü der Hugo-Konfiguration, das gelesen wird.</source>
        <translation>The menu of the Hugo configuration that is read.</translation>
    </message>
    <message>
        <source>Importieren aus Datei</source>
        <translation>Import from File</translation>
    </message>
    <message>
        <source>Seiten, Sitemaps, Konfigurationen und Gliederungen (*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml)|*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml|Alle Dateien (*.*)|*.*</source>
        <translation>Pages, sitemaps, configurations and outlines (*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml)|*.html;*.htm;*.xml;*.toml;*.yaml;*.yml;*.json;*.opml|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Importieren aus Ordner</source>
        <translation>Import from Folder</translation>
    </message>
    <message>
        <source>Website-Ordner</source>
        <translation>Site Folder</translation>
    </message>
    <message>
        <source>Die Quelle wurde nicht gefunden.</source>
        <translation>The source was not found.</translation>
    </message>
    <message>
        <source>Erkannt: %1</source>
        <translation>Detected: %1</translation>
    </message>
    <message>
        <source>Nicht erkannt: %1 Wählen Sie die Art.</source>
        <translation>Not detected: %1 Choose the kind.</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Der Import hat einen Befund:
</source>
        <translation>The import has one finding:
</translation>
    </message>
    <message>
        <source>Der Import hat %1 Befunde:
</source>
        <translation>The import has %1 findings:
</translation>
    </message>
    <message>
        <source>

… und ein weiterer Befund.</source>
        <translation>

… and one more finding.</translation>
    </message>
    <message>
        <source>

… und %1 weitere Befunde.</source>
        <translation>

… and %1 more findings.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache (gilt nach einem Neustart)</source>
        <translation>Language (takes effect after a restart)</translation>
    </message>
    <message>
        <source>&amp;Systemsprache</source>
        <translation>&amp;System language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start des Programms.</source>
        <translation>The language changes the next time the program starts.</translation>
    </message>
    <message>
        <source>Die Sprache konnte nicht gespeichert werden.</source>
        <translation>The language could not be saved.</translation>
    </message>
</context>
<context>
    <name>LayoutPage</name>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Variable:</translation>
    </message>
</context>
<context>
    <name>MenuCheckCommand</name>
    <message>
        <source>Menü prüfen</source>
        <translation>Check menu</translation>
    </message>
    <message>
        <source>Menü vor dem Veröffentlichen prüfen</source>
        <translation>Check the menu before publishing</translation>
    </message>
</context>
<context>
    <name>MenuCheckReport</name>
    <message>
        <source>Die Menüprüfung hat nichts gefunden.</source>
        <translation>The menu check found nothing.</translation>
    </message>
    <message>
        <source>Die Menüprüfung hat einen Befund:
</source>
        <translation>The menu check found one problem:
</translation>
    </message>
    <message>
        <source>Die Menüprüfung hat %1 Befunde:
</source>
        <translation>The menu check found %1 problems:
</translation>
    </message>
    <message>
        <source>

… und ein weiterer Befund; die nächste Prüfung zeigt ihn, wenn diese behoben sind.</source>
        <translation>

… and one more problem; the next check shows it once these are fixed.</translation>
    </message>
    <message>
        <source>

… und %1 weitere Befunde; die nächste Prüfung zeigt sie, wenn diese behoben sind.</source>
        <translation>

… and %1 more problems; the next check shows them once these are fixed.</translation>
    </message>
</context>
<context>
    <name>MenuClipboard</name>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine Menüpunkte</source>
        <translation>The clipboard holds no menu items</translation>
    </message>
    <message>
        <source>: kein gültiges JSON (%1).</source>
        <translation>: no valid JSON (%1).</translation>
    </message>
</context>
<context>
    <name>MenuFindBar</name>
    <message>
        <source>Vorheriger Treffer (Umschalt+F3)</source>
        <translation>Previous match (Shift+F3)</translation>
    </message>
    <message>
        <source>Nächster Treffer (F3)</source>
        <translation>Next match (F3)</translation>
    </message>
    <message>
        <source>Suche schließen (Esc)</source>
        <translation>Close search (Esc)</translation>
    </message>
    <message>
        <source>Menüpunkt oder Link suchen</source>
        <translation>Find a menu item or link</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Suchen:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Suchtext löschen</source>
        <translation>Clear search text</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ersetzen (Strg+H)</source>
        <translation>Replace (Ctrl+H)</translation>
    </message>
    <message>
        <source>Ersetzen durch</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Ganze Wörter</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Nur in der Auswahl</source>
        <translation>In the selection only</translation>
    </message>
    <message>
        <source>Alle ersetzen</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>Ersetzt den Suchtext in Beschriftungen, Links und Zielen, in einem Schritt</source>
        <translation>Replaces the search text in captions, links and targets, in one step</translation>
    </message>
</context>
<context>
    <name>MenuStructurePage</name>
    <message>
        <source>HTML (*.htm, *.html)|*.htm; *.html|Alle Dateien (*.*)|*.*</source>
        <translation>HTML (*.htm, *.html)|*.htm; *.html|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source> Menüstruktur</source>
        <translation> Menu structure</translation>
    </message>
    <message>
        <source>Menüpunkte verschieben</source>
        <translation>Move menu items</translation>
    </message>
    <message>
        <source>Menüpunkte sortieren</source>
        <translation>Sort menu items</translation>
    </message>
    <message>
        <source>Menüstruktur</source>
        <translation>Menu structure</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Untermenü</source>
        <translation>&amp;Submenu</translation>
    </message>
    <message>
        <source>U&amp;mbenennen</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Menüpunkt</source>
        <translation>Menu item</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Untermenü</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Geben Sie hier die Adresse des Links an. geben Sie den Link so an, wie er später im Quelltext sethen soll, da keine relativen Pfadberechnungen vorgenommen werden.</source>
        <translation>Enter the address of the link here, exactly as it is to appear in the source code: no relative paths are calculated.</translation>
    </message>
    <message>
        <source>Geben Sie hier ggf. den Namen des Frames an, in dem die Seite angezeigt werden soll.</source>
        <translation>If needed, enter the name of the frame in which the page is to be shown.</translation>
    </message>
    <message>
        <source>Targetframe</source>
        <translation>Target frame</translation>
    </message>
    <message>
        <source>Linkdatei auswählen</source>
        <translation>Choose the link file</translation>
    </message>
    <message>
        <source>Im angezeigten Dialog können, die die Datei auswählen, zu der der Link führen soll.
Falls, sie den Speicherpfad des fertigen Menüs angegeben haben, berechnet das Programm die relative Position.</source>
        <translation>In the dialog shown, choose the file the link is to lead to.
If you have entered where the finished menu is saved, the program calculates the relative path.</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>%1 mit 1 Unterpunkt</source>
        <translation>%1 with 1 sub-item</translation>
    </message>
    <message>
        <source>%1 mit %2 Unterpunkten</source>
        <translation>%1 with %2 sub-items</translation>
    </message>
    <message>
        <source> gelöscht – Strg+Z stellt es wieder her</source>
        <translation> deleted – Ctrl+Z brings it back</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Auss&amp;chneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Duplizieren</source>
        <translation>Dupl&amp;icate</translation>
    </message>
    <message>
        <source>Einfügen von %1</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>Einfügen von %1 Menüpunkten</source>
        <translation>Paste %1 menu items</translation>
    </message>
    <message>
        <source>Duplizieren von %1</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Löschen von %1</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <source>Löschen von %1 Menüpunkten</source>
        <translation>Delete %1 menu items</translation>
    </message>
    <message>
        <source>Verschieben von %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <source>Verschieben von %1 Menüpunkten</source>
        <translation>Move %1 menu items</translation>
    </message>
    <message>
        <source>Ausschneiden von %1</source>
        <translation>Cut %1</translation>
    </message>
    <message>
        <source>Ausschneiden von %1 Menüpunkten</source>
        <translation>Cut %1 menu items</translation>
    </message>
    <message>
        <source>Duplizieren von %1 Menüpunkten</source>
        <translation>Duplicate %1 menu items</translation>
    </message>
    <message>
        <source>%1 Menüpunkte gelöscht – Strg+Z stellt sie wieder her</source>
        <translation>%1 menu items deleted – Ctrl+Z brings them back</translation>
    </message>
    <message>
        <source>Nicht gefunden</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Ersetzen von %1 durch %2</source>
        <translation>Replace %1 with %2</translation>
    </message>
    <message>
        <source>1 Stelle ersetzt</source>
        <translation>1 place replaced</translation>
    </message>
    <message>
        <source>%1 Stellen ersetzt</source>
        <translation>%1 places replaced</translation>
    </message>
</context>
<context>
    <name>MenuTreeModel</name>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Ebene %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Fensterbreite</source>
        <translation>Window width</translation>
    </message>
    <message>
        <source>Die Vorschau so breit wie ihr Bereich</source>
        <translation>The preview as wide as its area</translation>
    </message>
    <message>
        <source>Die Vorschau %1 Pixel breit</source>
        <translation>The preview %1 pixels wide</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zurück zum Menü (%1)</source>
        <translation>Back to the menu (%1)</translation>
    </message>
</context>
<context>
    <name>PreviewSite</name>
    <message>
        <source>Das Menü kann nicht erstellt werden</source>
        <translation>The menu cannot be generated</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Dieser Eintrag öffnet „%1“. Die Vorschau öffnet keine Adressen außerhalb des Menüs.</source>
        <translation>This entry opens “%1”. The preview opens no addresses outside the menu.</translation>
    </message>
    <message>
        <source>Diese Seite gibt es in der Vorschau nicht.</source>
        <translation>This page does not exist in the preview.</translation>
    </message>
    <message>
        <source>Hier würde die Seite „%1“ geöffnet. Sie liegt außerhalb des Ordners der Ausgabedatei; die Vorschau zeigt nur, was darin liegt.</source>
        <translation>The page “%1” would open here. It lies outside the folder of the output file; the preview shows only what lies in it.</translation>
    </message>
    <message>
        <source>Hier würde die Seite „%1“ geöffnet. Sie liegt (noch) nicht neben der Ausgabedatei.</source>
        <translation>The page “%1” would open here. It is not (yet) beside the output file.</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>%1
Diese Datei ist schreibgeschützt.
Verwenden Sie einen anderen Dateinamen.</source>
        <translation>%1
This file is read-only.
Use a different file name.</translation>
    </message>
</context>
<context>
    <name>Tmainform</name>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Öffnen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>S&amp;peichern als</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>&amp;Quellcode erstellen</source>
        <translation>Generate sour&amp;ce code</translation>
    </message>
    <message>
        <source>Menü erstellen</source>
        <translation>Generate the menu</translation>
    </message>
    <message>
        <source>Menü p&amp;rüfen</source>
        <translation>Chec&amp;k menu</translation>
    </message>
    <message>
        <source>Men&amp;ü öffnen</source>
        <translation>Vie&amp;w menu</translation>
    </message>
    <message>
        <source>Menü anzeigen</source>
        <translation>Show the menu</translation>
    </message>
    <message>
        <source>Versi&amp;on prüfen</source>
        <translation>Check for up&amp;dates</translation>
    </message>
    <message>
        <source>Versionskontrolle</source>
        <translation>Version check</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>(Leer)</source>
        <translation>(Empty)</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Rüc&amp;kgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Allgemein</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>eigene &amp;Variablen</source>
        <translation>Own &amp;variables</translation>
    </message>
    <message>
        <source>&amp;Menüstruktur</source>
        <translation>&amp;Menu structure</translation>
    </message>
    <message>
        <source>Menü&amp;einstellungen</source>
        <translation>Menu se&amp;ttings</translation>
    </message>
    <message>
        <source>Alle unterstützten Formate (*.pvb;*.pvf)|*.pvb;*.pvf|Pavonet Binary File (*.pvb)|*.pvb|Pavonet File (*.pvf)|*.pvf|Alle Dateien (*.*)|*.*</source>
        <translation>All supported formats (*.pvb;*.pvf)|*.pvb;*.pvf|Pavonet Binary File (*.pvb)|*.pvb|Pavonet File (*.pvf)|*.pvf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Diese Datei enthält mehr Ebenen, als es das verwendete Format erlaubt. Wollen Sie die Datei in einem anderen Format speichern?</source>
        <translation>This file has more levels than the chosen format allows. Do you want to save the file in a different format?</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen speichern?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Möchten Sie Änderungen in &quot;%1&quot; speichern?</source>
        <translation>Do you want to save the changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei &quot;%1&quot; überschrieben werden?</source>
        <translation>The file &quot;%1&quot; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Unbenannt (%1 nicht geladen) - %2</source>
        <translation>Untitled (%1 not loaded) - %2</translation>
    </message>
    <message>
        <source>Datei wurde nicht gefunden!</source>
        <translation>File not found!</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Keine Datei geschrieben.</source>
        <translation>No file written.</translation>
    </message>
    <message>
        <source>Keine Datei geschrieben: %1</source>
        <translation>No file written: %1</translation>
    </message>
    <message>
        <source>1 Datei</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 Dateien</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>Menü erstellt: %1 (%2 geschrieben)</source>
        <translation>Menu generated: %1 (%2 written)</translation>
    </message>
    <message>
        <source> – dann abgebrochen: %1</source>
        <translation> – then stopped: %1</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Vors&amp;chau</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Vorschau zeigen oder verbergen (F8)</source>
        <translation>Show or hide the preview (F8)</translation>
    </message>
    <message>
        <source>Verla&amp;uf</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist nicht mehr vorhanden. Das Projekt bleibt im Editor; &quot;Speichern&quot; legt die Datei wieder an.</source>
        <translation>The file &quot;%1&quot; no longer exists. The project stays in the editor; &quot;Save&quot; creates the file again.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde außerhalb des Editors geändert. Möchten Sie sie neu laden? Ihre Änderungen im Editor gehen dabei verloren.</source>
        <translation>The file &quot;%1&quot; was changed outside the editor. Do you want to reload it? Your changes in the editor will be lost.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde außerhalb des Editors geändert. Möchten Sie sie neu laden?</source>
        <translation>The file &quot;%1&quot; was changed outside the editor. Do you want to reload it?</translation>
    </message>
    <message>
        <source>Die Fassung im Editor bleibt; &quot;Speichern&quot; überschreibt die geänderte Datei.</source>
        <translation>The editor&apos;s version stays; &quot;Save&quot; overwrites the changed file.</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Der Editor wurde nicht ordnungsgemäß beendet. Von &quot;%1&quot; gibt es eine automatisch gesicherte Fassung (%2). Möchten Sie sie wiederherstellen? Mit &quot;Nein&quot; wird sie verworfen.</source>
        <translation>The editor did not close properly. There is an automatically saved version of &quot;%1&quot; (%2). Do you want to restore it? &quot;No&quot; discards it.</translation>
    </message>
    <message>
        <source>%1 (wiederhergestellt)</source>
        <translation>%1 (recovered)</translation>
    </message>
    <message>
        <source>Verlauf zeigen oder verbergen (Strg+Umschalt+H)</source>
        <translation>Show or hide the history (Ctrl+Shift+H)</translation>
    </message>
    <message>
        <source>&amp;Importieren…</source>
        <translation>&amp;Import...</translation>
    </message>
</context>
<context>
    <name>Tvlistform</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>Variable:</translation>
    </message>
    <message>
        <source>Wert:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Variablenname bereits vorhanden</source>
        <translation>A variable of this name already exists</translation>
    </message>
</context>
<context>
    <name>VarListModel</name>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>VariablesPage</name>
    <message>
        <source>Variablen</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>eigene Variablen</source>
        <translation>Own variables</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Ä&amp;ndern...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Erstellt Navigationsmenüs für Webseiten.</source>
        <translation>Builds navigation menus for web sites.</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>project</translation>
    </message>
    <message>
        <source>Die Projektdatei (.pvb, .pvf), die geöffnet wird.</source>
        <translation>The project file (.pvb, .pvf) to open.</translation>
    </message>
    <message>
        <source>[Projekt]</source>
        <translation>[project]</translation>
    </message>
</context>
<context>
    <name>tOIC</name>
    <message>
        <source>Menüpunkt</source>
        <translation>Menu item</translation>
    </message>
    <message>
        <source>Schrift(en)</source>
        <translation>Font(s)</translation>
    </message>
    <message>
        <source>Schriftgröße</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Untermenü</source>
        <translation>Submenu</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>1. Buchstabe</source>
        <translation>First letter</translation>
    </message>
    <message>
        <source>besuchter Link</source>
        <translation>Visited link</translation>
    </message>
    <message>
        <source>aktiver Link</source>
        <translation>Active link</translation>
    </message>
    <message>
        <source>Hover Link</source>
        <translation>Hover link</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>GIF (*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Alle Dateien (*.*)|*.*</source>
        <translation>GIF (*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Ungültiger Wert!</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Farbe als sechs Hexadezimalziffern (RRGGBB), leer für keine Farbe</source>
        <translation>Color as six hexadecimal digits (RRGGBB), empty for no color</translation>
    </message>
    <message>
        <source>Farbe auswählen</source>
        <translation>Choose color</translation>
    </message>
    <message>
        <source>Schriftname</source>
        <translation>Font name</translation>
    </message>
    <message>
        <source>Schriftenliste öffnen</source>
        <translation>Open the font list</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Bild auswählen</source>
        <translation>Choose image</translation>
    </message>
    <message>
        <source>Schriftarten</source>
        <translation>Fonts</translation>
    </message>
</context>
</TS>
