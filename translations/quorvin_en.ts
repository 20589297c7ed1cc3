<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Quorvin</name>
    <message>
        <source>Ungültiger Servername in der Einstellung UpdateHost: %1</source>
        <translation>Invalid server name in the setting UpdateHost: %1</translation>
    </message>
    <message>
        <source>Nur http- und https-Adressen werden geöffnet: %1</source>
        <translation>Only http and https addresses are opened: %1</translation>
    </message>
    <message>
        <source>Die Versionsdatei ist größer als %1 Bytes</source>
        <translation>The version file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>Zeitüberschreitung nach %1 s: keine vollständige Antwort des Servers</source>
        <translation>Timed out after %1 s: no complete answer from the server</translation>
    </message>
    <message>
        <source>Keine gültige HTTP-Adresse der Versionsdatei: %1</source>
        <translation>No valid HTTP address of the version file: %1</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen</source>
        <translation>The transfer was canceled</translation>
    </message>
    <message>
        <source>HTTP-Status %1</source>
        <translation>HTTP status %1</translation>
    </message>
</context>
<context>
    <name>Tquorvinform</name>
    <message>
        <source>aktuelle Version:</source>
        <translation>current version:</translation>
    </message>
    <message>
        <source>neue Version:</source>
        <translation>new version:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Downloade neue Version</source>
        <translation>Download the new version</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Zur Homepage</source>
        <translation>Go to the home page</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialogbox schließen</source>
        <translation>Close the dialog</translation>
    </message>
    <message>
        <source>Fehler: &quot;%1&quot;</source>
        <translation>Error: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Empfange Versionsinformationen...</source>
        <translation>Receiving version information...</translation>
    </message>
    <message>
        <source>Keine Adresse der Versionsdatei</source>
        <translation>No address of the version file</translation>
    </message>
    <message>
        <source>Die temporäre Datei konnte nicht angelegt werden</source>
        <translation>The temporary file could not be created</translation>
    </message>
    <message>
        <source>Werte Informationen aus...</source>
        <translation>Evaluating the information...</translation>
    </message>
    <message>
        <source>Kein Update verfügbar</source>
        <translation>No update available</translation>
    </message>
    <message>
        <source>Eine neue Version ist vorhanden!</source>
        <translation>A new version is available!</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
