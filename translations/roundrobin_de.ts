<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutProgram</name>
    <message>
        <source>Round Robin %1

Round-robin tournament schedules, kept in a database.

Free software under the MIT licence.
The manual page: man roundrobin</source>
        <translation>Round Robin %1

Spielpläne für Rundenturniere, in einer Datenbank aufbewahrt.

Freie Software unter der MIT-Lizenz.
Die Handbuchseite: man roundrobin</translation>
    </message>
</context>
<context>
    <name>AutoResize</name>
    <message>
        <source>The layout control has no window to serve.</source>
        <translation>Die Steuerung der Anordnung hat kein Fenster, dem sie dienen kann.</translation>
    </message>
    <message>
        <source>The description holds &quot;%1&quot;, which is not a setting of the layout control; it is left out.</source>
        <translation>Die Beschreibung enthält „%1“, was keine Einstellung der Steuerung der Anordnung ist; es wird übergangen.</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <source>it could not be put on the disk</source>
        <translation>sie konnte nicht auf den Datenträger gebracht werden</translation>
    </message>
</context>
<context>
    <name>BergerZreb</name>
    <message>
        <source>Rounds of the current schedule</source>
        <translation>Runden des aktuellen Spielplans</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Preview round</source>
        <translation>Runde der Vorschau</translation>
    </message>
    <message>
        <source>Preview system</source>
        <translation>System der Vorschau</translation>
    </message>
    <message>
        <source>Show all stored rows</source>
        <translation>Alle gespeicherten Zeilen zeigen</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>Vorige Runde</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Previous system</source>
        <translation>Voriges System</translation>
    </message>
    <message>
        <source>Next system</source>
        <translation>Nächstes System</translation>
    </message>
    <message>
        <source>System number</source>
        <translation>Systemnummer</translation>
    </message>
    <message>
        <source>System number down by two</source>
        <translation>Systemnummer um zwei verringern</translation>
    </message>
    <message>
        <source>System number up by two</source>
        <translation>Systemnummer um zwei erhöhen</translation>
    </message>
    <message>
        <source>Stored rows navigation</source>
        <translation>Navigation in den gespeicherten Zeilen</translation>
    </message>
    <message>
        <source>Stored rows</source>
        <translation>Gespeicherte Zeilen</translation>
    </message>
    <message>
        <source>Delete all stored systems</source>
        <translation>Alle gespeicherten Systeme löschen</translation>
    </message>
    <message>
        <source>Delete the system</source>
        <translation>Das System löschen</translation>
    </message>
    <message>
        <source>Converting the old database file …</source>
        <translation>Die alte Datenbankdatei wird umgewandelt …</translation>
    </message>
    <message>
        <source>Counting the stored rows …</source>
        <translation>Die gespeicherten Zeilen werden gezählt …</translation>
    </message>
    <message>
        <source>The database is not available. %1</source>
        <translation>Die Datenbank ist nicht verfügbar. %1</translation>
    </message>
    <message>
        <source>The %1 must hold a whole number from -32768 to 32767.</source>
        <translation>Das %1 muss eine ganze Zahl von -32768 bis 32767 enthalten.</translation>
    </message>
    <message>
        <source>The %1 cannot be stepped beyond the range from -32768 to 32767.</source>
        <translation>Das %1 kann nicht über den Bereich von -32768 bis 32767 hinaus geschaltet werden.</translation>
    </message>
    <message>
        <source>preview round box</source>
        <translation>Feld der Vorschaurunde</translation>
    </message>
    <message>
        <source>preview system box</source>
        <translation>Feld des Vorschausystems</translation>
    </message>
    <message>
        <source>system box</source>
        <translation>Systemfeld</translation>
    </message>
    <message>
        <source>Enter the number of competitors for the Berger system !</source>
        <translation>Geben Sie die Teilnehmerzahl für das Berger-System ein!</translation>
    </message>
    <message>
        <source>The system number must be a whole number from 1 to %1.</source>
        <translation>Die Systemnummer muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>This system is already entered !</source>
        <translation>Dieses System ist schon eingetragen!</translation>
    </message>
    <message>
        <source>Saving system %1 …</source>
        <translation>System %1 wird gespeichert …</translation>
    </message>
    <message>
        <source>This system does not exist !</source>
        <translation>Dieses System gibt es nicht!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all data %1 ?</source>
        <translation>Wollen Sie wirklich alle Daten %1 löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the System %1 ?</source>
        <translation>Wollen Sie das System %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Deleting system %1 …</source>
        <translation>System %1 wird gelöscht …</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Saved to filename %1</source>
        <translation>Gespeichert unter dem Dateinamen %1</translation>
    </message>
    <message>
        <source>in the folder %1</source>
        <translation>im Ordner %1</translation>
    </message>
    <message>
        <source>Copying the selected rows …</source>
        <translation>Die ausgewählten Zeilen werden kopiert …</translation>
    </message>
</context>
<context>
    <name>BuildingFile</name>
    <message>
        <source>&quot;%1&quot; could not be made: %2</source>
        <translation>„%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>no new file could be made beside &quot;%1&quot;: %2</source>
        <translation>neben „%1“ konnte keine neue Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>no new file could be made beside &quot;%1&quot;</source>
        <translation>neben „%1“ konnte keine neue Datei angelegt werden</translation>
    </message>
    <message>
        <source>the new file is gone</source>
        <translation>die neue Datei ist verschwunden</translation>
    </message>
    <message>
        <source>it could not be put on the disk: %1</source>
        <translation>sie konnte nicht auf den Datenträger gebracht werden: %1</translation>
    </message>
    <message>
        <source>the file is there already</source>
        <translation>die Datei ist schon vorhanden</translation>
    </message>
    <message>
        <source>no new name could be found beside &quot;%1&quot;</source>
        <translation>neben „%1“ fand sich kein neuer Name</translation>
    </message>
</context>
<context>
    <name>BuildingRecord</name>
    <message>
        <source>&quot;%1&quot; could not be opened: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be locked: %2</source>
        <translation>„%1“ konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the program&apos;s, so it is left as it is</source>
        <translation>„%1“ gehört nicht dem Programm und bleibt daher, wie es ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kept going away</source>
        <translation>„%1“ verschwand immer wieder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no free place</source>
        <translation>„%1“ hat keinen freien Platz</translation>
    </message>
    <message>
        <source>the name is too long to be noted in &quot;%1&quot;</source>
        <translation>der Name ist zu lang, um in „%1“ vermerkt zu werden</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>The calendar file &quot;%1&quot; was not written: %2.</source>
        <translation>Die Kalenderdatei „%1“ wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <translation>%1, Runde %2</translation>
    </message>
</context>
<context>
    <name>CellWrite</name>
    <message>
        <source>The change was not stored in the database &quot;%1&quot;. %2</source>
        <translation>Die Änderung wurde nicht in der Datenbank „%1“ gespeichert. %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Something in the database, such as a trigger, kept the row as it was.</source>
        <translation>Etwas in der Datenbank, etwa ein Trigger, hat die Zeile unverändert gelassen.</translation>
    </message>
    <message>
        <source>The row has changed since it was shown: another program changed or removed it in the database &quot;%1&quot;. The change was not stored; the grid now shows the rows as they are.</source>
        <translation>Die Zeile hat sich geändert, seit sie angezeigt wurde: Ein anderes Programm hat sie in der Datenbank „%1“ geändert oder entfernt. Die Änderung wurde nicht gespeichert; die Tabelle zeigt die Zeilen jetzt, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roundrobin [--help | --version]
</source>
        <translation>Aufruf: roundrobin [--help | --version]
</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &quot;%1&quot;.</source>
        <translation>nimmt keine Argumente an, erhielt aber „%1“.</translation>
    </message>
    <message>
        <source>Makes round-robin tournament schedules and keeps them in a database.
Without options it opens its windows.

  -h, --help     shows this help and ends
  -v, --version  shows the program&apos;s name and version and ends

Qt&apos;s own options, such as -platform &lt;name&gt;, are taken too.
The manual page: man roundrobin
</source>
        <translation>Erstellt Spielpläne für Rundenturniere und bewahrt sie in einer Datenbank auf.
Ohne Optionen öffnet es seine Fenster.

  -h, --help     zeigt diese Hilfe und endet
  -v, --version  zeigt Namen und Version des Programms und endet

Auch Qts eigene Optionen wie -platform &lt;Name&gt; werden angenommen.
Die Handbuchseite: man roundrobin
</translation>
    </message>
</context>
<context>
    <name>CompetitorList</name>
    <message>
        <source>No names: the schedule shows numbers only</source>
        <translation>Keine Namen: Der Spielplan zeigt nur Nummern</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 Name</translation>
    </message>
    <message>
        <source>%1: more than %2, too many for a schedule</source>
        <translation>%1: mehr als %2, zu viele für einen Spielplan</translation>
    </message>
    <message>
        <source>%1: a schedule for %2 competitors</source>
        <translation>%1: ein Spielplan für %2 Teilnehmer</translation>
    </message>
    <message>
        <source>%1: a schedule for %2 competitors, number %2 is a bye</source>
        <translation>%1: ein Spielplan für %2 Teilnehmer, Nummer %2 ist spielfrei</translation>
    </message>
    <message>
        <source>The tournament is longer than %1 characters.</source>
        <translation>Der Turniername ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The tournament has more than %1 marks on one letter.</source>
        <translation>Der Turniername hat mehr als %1 diakritische Zeichen auf einem Buchstaben.</translation>
    </message>
    <message>
        <source>The name on line %1 is longer than %2 characters.</source>
        <translation>Der Name in Zeile %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The name on line %1 has more than %2 marks on one letter.</source>
        <translation>Der Name in Zeile %1 hat mehr als %2 diakritische Zeichen auf einem Buchstaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Competitors</name>
    <message numerus="yes">
        <source>There are %n names; a schedule takes at most %2 competitors.</source>
        <translation>
            <numerusform>Es ist %n Name; ein Spielplan nimmt höchstens %2 Teilnehmer auf.</numerusform>
            <numerusform>Es sind %n Namen; ein Spielplan nimmt höchstens %2 Teilnehmer auf.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompetitorsDialog</name>
    <message>
        <source>Draw lots</source>
        <translation>Auslosen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Competitors</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnier</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Turnier</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>%1. One competitor a line; line k is competitor k</source>
        <translation>%1. Ein Teilnehmer je Zeile; Zeile k ist Teilnehmer k</translation>
    </message>
    <message>
        <source>Pairing table</source>
        <translation>Paarungstabelle</translation>
    </message>
    <message>
        <source>Table of what is handed out</source>
        <translation>Tabelle für das Ausgegebene</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>First round&apos;s date</source>
        <translation>Datum der ersten Runde</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Beginnzeit</translation>
    </message>
    <message>
        <source>Days between rounds</source>
        <translation>Tage zwischen den Runden</translation>
    </message>
    <message>
        <source>Round dates</source>
        <translation>Rundendaten</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielort</translation>
    </message>
    <message>
        <source>As listed</source>
        <translation>Wie in den Listen</translation>
    </message>
    <message>
        <source>FIDE Berger tables</source>
        <translation>FIDE-Berger-Tabellen</translation>
    </message>
    <message>
        <source>e.g. 2027-04-03, or none</source>
        <translation>z. B. 2027-04-03, oder keines</translation>
    </message>
    <message>
        <source>e.g. 18:30, or none</source>
        <translation>z. B. 18:30, oder keine</translation>
    </message>
    <message>
        <source>One date a line, line k for round k; an empty line counts on from the first round</source>
        <translation>Ein Datum je Zeile, Zeile k für Runde k; eine leere Zeile zählt von der ersten Runde weiter</translation>
    </message>
    <message>
        <source>&amp;Pairing table</source>
        <translation>&amp;Paarungstabelle</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>&amp;Zyklen</translation>
    </message>
    <message>
        <source>&amp;First round&apos;s date</source>
        <translation>Datum der &amp;ersten Runde</translation>
    </message>
    <message>
        <source>Start ti&amp;me</source>
        <translation>&amp;Beginnzeit</translation>
    </message>
    <message>
        <source>&amp;Days between rounds</source>
        <translation>T&amp;age zwischen den Runden</translation>
    </message>
    <message>
        <source>&amp;Round dates</source>
        <translation>&amp;Rundendaten</translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation>&amp;Spielort</translation>
    </message>
    <message>
        <source>The printout, PDF, CSV and calendar pair by FIDE&apos;s Berger tables; the round lists keep their own order.</source>
        <translation>Ausdruck, PDF, CSV und Kalender paaren nach den Berger-Tabellen der FIDE; die Rundenlisten behalten ihre eigene Reihenfolge.</translation>
    </message>
    <message>
        <source>The printout, PDF, CSV and calendar pair as the round lists do.</source>
        <translation>Ausdruck, PDF, CSV und Kalender paaren wie die Rundenlisten.</translation>
    </message>
</context>
<context>
    <name>CrosstablePage</name>
    <message>
        <source>Crosstable</source>
        <translation>Kreuztabelle</translation>
    </message>
    <message>
        <source>The cell in row i and column j holds the round in which competitor i meets competitor j.</source>
        <translation>Die Zelle in Zeile i und Spalte j enthält die Runde, in der Teilnehmer i auf Teilnehmer j trifft.</translation>
    </message>
    <message>
        <source>White: competitor i has the white pieces</source>
        <translation>Weiß: Teilnehmer i hat die weißen Steine</translation>
    </message>
    <message>
        <source>Grey: competitor i has the black pieces</source>
        <translation>Grau: Teilnehmer i hat die schwarzen Steine</translation>
    </message>
    <message>
        <source>The two cells in row i under column j hold the rounds in which competitor i meets competitor j in the first and the second cycle.</source>
        <translation>Die beiden Felder in Zeile i unter Spalte j enthalten die Runden, in denen Teilnehmer i im ersten und im zweiten Durchgang auf Teilnehmer j trifft.</translation>
    </message>
    <message>
        <source>The cell in row i and column j holds competitor i&apos;s result against competitor j; each row ends in the points, the tie-breaks and the place.</source>
        <translation>Das Feld in Zeile i und Spalte j enthält das Ergebnis von Teilnehmer i gegen Teilnehmer j; jede Zeile endet mit den Punkten, der Wertung und dem Platz.</translation>
    </message>
    <message>
        <source>The two cells in row i under column j hold competitor i&apos;s results against competitor j in the first and the second cycle; each row ends in the points, the tie-breaks and the place.</source>
        <translation>Die beiden Felder in Zeile i unter Spalte j enthalten die Ergebnisse von Teilnehmer i gegen Teilnehmer j im ersten und im zweiten Durchgang; jede Zeile endet mit den Punkten, der Wertung und dem Platz.</translation>
    </message>
    <message>
        <source>1 won, ½ drawn, 0 lost, + won by forfeit, − lost by forfeit, empty: not played yet</source>
        <translation>1 gewonnen, ½ remis, 0 verloren, + kampflos gewonnen, − kampflos verloren, leer: noch nicht gespielt</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The CSV file &quot;%1&quot; was not written: %2.</source>
        <translation>Die CSV-Datei „%1“ wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Voriger Datensatz</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>The grid has no database file to show.</source>
        <translation>Die Tabelle hat keine Datenbankdatei, die sie zeigen könnte.</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Current record: %1</source>
        <translation>Aktueller Datensatz: %1</translation>
    </message>
</context>
<context>
    <name>DrawStore</name>
    <message>
        <source>The database file &quot;%1&quot; could not be searched for system %2.</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht nach System %2 durchsucht werden.</translation>
    </message>
    <message>
        <source>System %1 was not stored in the database file &quot;%2&quot;.</source>
        <translation>System %1 wurde nicht in der Datenbankdatei „%2“ gespeichert.</translation>
    </message>
    <message>
        <source>There are no round lines to store.</source>
        <translation>Es gibt keine Rundenzeilen zum Speichern.</translation>
    </message>
    <message>
        <source>It has more rounds than the store can number.</source>
        <translation>Es hat mehr Runden, als die Datenbank nummerieren kann.</translation>
    </message>
    <message>
        <source>The database already holds this system.</source>
        <translation>Die Datenbank enthält dieses System bereits.</translation>
    </message>
    <message>
        <source>The database did not take the game &quot;%1-%2&quot; of round %3: something in it, such as a trigger, skipped the row. Nothing of the system was stored.</source>
        <translation>Die Datenbank hat die Partie „%1-%2“ der Runde %3 nicht aufgenommen: Etwas in ihr, etwa ein Trigger, hat die Zeile übergangen. Vom System wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>System %1 was not deleted from the database file &quot;%2&quot;.</source>
        <translation>System %1 wurde nicht aus der Datenbankdatei „%2“ gelöscht.</translation>
    </message>
    <message>
        <source>The rows of the database file &quot;%1&quot; were not deleted.</source>
        <translation>Die Zeilen der Datenbankdatei „%1“ wurden nicht gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of its %n rows could be deleted: something in the database, such as a trigger, kept the others. Nothing was deleted.</source>
        <translation>
            <numerusform>Nur %1 seiner %n Zeile konnten gelöscht werden: Etwas in der Datenbank, etwa ein Trigger, hat die übrigen behalten. Es wurde nichts gelöscht.</numerusform>
            <numerusform>Nur %1 seiner %n Zeilen konnten gelöscht werden: Etwas in der Datenbank, etwa ein Trigger, hat die übrigen behalten. Es wurde nichts gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The database stored only %1 of the %n games handed to it together, from the game &quot;%3-%4&quot; of round %5 on: something in it, such as a trigger, skipped the row of each of the others. Nothing of the system was stored.</source>
        <translation>
            <numerusform>Die Datenbank hat von %n zusammen übergebener Partie nur %1 gespeichert, ab der Partie „%3-%4“ der Runde %5: Etwas in ihr, etwa ein Trigger, hat die Zeile jeder der übrigen übergangen. Vom System wurde nichts gespeichert.</numerusform>
            <numerusform>Die Datenbank hat von %n zusammen übergebenen Partien nur %1 gespeichert, ab der Partie „%3-%4“ der Runde %5: Etwas in ihr, etwa ein Trigger, hat die Zeile jeder der übrigen übergangen. Vom System wurde nichts gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineProblem</name>
    <message>
        <source>The database is not open.</source>
        <translation>Die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The database is busy: another program is writing to it. Try again when it has finished.</source>
        <translation>Die Datenbank ist belegt: Ein anderes Programm schreibt in sie. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file cannot be written to.</source>
        <translation>In die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The database reported: %1.</source>
        <translation>Die Datenbank meldete: %1.</translation>
    </message>
</context>
<context>
    <name>FileFingerprint</name>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the folder &quot;%1&quot; could not be opened: %2</source>
        <translation>der Ordner „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>another copy of the program kept the folder &quot;%1&quot; busy</source>
        <translation>ein anderes Exemplar des Programms hielt den Ordner „%1“ belegt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be locked: %2</source>
        <translation>der Ordner „%1“ konnte nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>GridCopy</name>
    <message>
        <source> Nothing was copied.</source>
        <translation> Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>The rows shown have changed in the database; press &quot;show all&quot; and select again.</source>
        <translation>Die angezeigten Zeilen haben sich in der Datenbank geändert; drücken Sie „show all“ und wählen Sie erneut aus.</translation>
    </message>
    <message>
        <source>The selected rows make more than %1 of text, more than can be copied at once, so nothing was copied. To keep a system&apos;s rounds in a file, use &quot;Save text&quot;.</source>
        <translation>Die ausgewählten Zeilen ergeben mehr als %1 Text, mehr als auf einmal kopiert werden kann, daher wurde nichts kopiert. Um die Runden eines Systems in einer Datei aufzubewahren, verwenden Sie „Save text“.</translation>
    </message>
</context>
<context>
    <name>LegacyAccessFile</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read as an Access database.</source>
        <translation>Die Datei „%1“ kann nicht als Access-Datenbank gelesen werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no table Zreb.</source>
        <translation>Die Datei „%1“ hat keine Tabelle Zreb.</translation>
    </message>
    <message>
        <source>The table Zreb of the file &quot;%1&quot; cannot be read.</source>
        <translation>Die Tabelle Zreb der Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The table Zreb of the file &quot;%1&quot; has no field %2.</source>
        <translation>Die Tabelle Zreb der Datei „%1“ hat kein Feld %2.</translation>
    </message>
    <message>
        <source>The field %1 of the table Zreb in the file &quot;%2&quot; holds neither whole numbers nor short text.</source>
        <translation>Das Feld %1 der Tabelle Zreb in der Datei „%2“ enthält weder ganze Zahlen noch kurzen Text.</translation>
    </message>
    <message>
        <source>The field %1 of the table Zreb in the file &quot;%2&quot; cannot be read.</source>
        <translation>Das Feld %1 der Tabelle Zreb in der Datei „%2“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The old database file is not open.</source>
        <translation>Die alte Datenbankdatei ist nicht geöffnet.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n rows of the table Zreb in the file &quot;%3&quot; could be read; the file may be damaged.</source>
        <translation>
            <numerusform>Nur %1 der %n Zeile der Tabelle Zreb in der Datei „%3“ konnten gelesen werden; die Datei ist vielleicht beschädigt.</numerusform>
            <numerusform>Nur %1 der %n Zeilen der Tabelle Zreb in der Datei „%3“ konnten gelesen werden; die Datei ist vielleicht beschädigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2.</source>
        <translation>Die Datei „%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written to the disk: %2.</source>
        <translation>„%1“ konnte nicht auf den Datenträger geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <translation>Die Datei „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The original could not be copied to &quot;%1&quot;: %2.</source>
        <translation>Das Original konnte nicht nach „%1“ kopiert werden: %2.</translation>
    </message>
    <message>
        <source>Every name from &quot;%1&quot; to &quot;%2&quot; is taken in the folder &quot;%3&quot;.</source>
        <translation>Im Ordner „%3“ ist jeder Name von „%1“ bis „%2“ vergeben.</translation>
    </message>
    <message>
        <source>Row %1 of the table Zreb (%2)</source>
        <translation>Zeile %1 der Tabelle Zreb (%2)</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 hat kein %2.</translation>
    </message>
    <message>
        <source>%1 has a %2 that is not a whole number from -32768 to 32767.</source>
        <translation>%1 hat ein %2, das keine ganze Zahl von -32768 bis 32767 ist.</translation>
    </message>
    <message>
        <source>The new store &quot;%1&quot; could not be written: %2</source>
        <translation>Die neue Datenbank „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The new store could not be made: %1.</source>
        <translation>Die neue Datenbank konnte nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>The new store could not take the place of &quot;%1&quot;: %2.</source>
        <translation>Die neue Datenbank konnte nicht an die Stelle von „%1“ treten: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed while it was being converted, so it was not replaced.</source>
        <translation>Die Datei „%1“ hat sich während der Umwandlung geändert und wurde daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not in this program&apos;s format, so the stored systems cannot be used.</source>
        <translation>Die Datenbankdatei „%1“ ist nicht im Format dieses Programms, daher können die gespeicherten Systeme nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is in the Access format of the old program. Convert it into this program&apos;s format now?

The original file is kept, renamed to &quot;%2&quot;.</source>
        <translation>Die Datenbankdatei „%1“ ist im Access-Format des alten Programms. Jetzt in das Format dieses Programms umwandeln?

Die ursprüngliche Datei bleibt erhalten, umbenannt in „%2“.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not converted and is left as it was.

%2</source>
        <translation>Die Datenbankdatei „%1“ wurde nicht umgewandelt und bleibt, wie sie war.

%2</translation>
    </message>
    <message>
        <source>Another copy of the program has converted the database file &quot;%1&quot; meanwhile; its new store is used.</source>
        <translation>Ein anderes Exemplar des Programms hat die Datenbankdatei „%1“ inzwischen umgewandelt; ihre neue Datenbank wird verwendet.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was converted. The original is kept as &quot;%2&quot;.</source>
        <translation>Die Datenbankdatei „%1“ wurde umgewandelt. Das Original bleibt als „%2“ erhalten.</translation>
    </message>
</context>
<context>
    <name>LegacyReader</name>
    <message>
        <source>usage: roundrobin-legacy-reader &lt;Access-format file&gt;
</source>
        <translation>Aufruf: roundrobin-legacy-reader &lt;Datei im Access-Format&gt;
</translation>
    </message>
</context>
<context>
    <name>LegacyReaderProcess</name>
    <message>
        <source>The reader of old database files &quot;%1&quot; could not be started: %2.</source>
        <translation>Der Leser alter Datenbankdateien „%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>The old database file is not open.</source>
        <translation>Die alte Datenbankdatei ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The reading of the file &quot;%1&quot; was stopped.</source>
        <translation>Das Lesen der Datei „%1“ wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read; it may be damaged.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden; sie ist vielleicht beschädigt.</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Competitors…</source>
        <translation>Teilnehmer …</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>About Round Robin…</source>
        <translation>Über Round Robin …</translation>
    </message>
    <message>
        <source>Save as calendar…</source>
        <translation>Als Kalender speichern …</translation>
    </message>
    <message>
        <source>Results…</source>
        <translation>Ergebnisse…</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Rounds on paper…</source>
        <translation>Runden auf Papier …</translation>
    </message>
</context>
<context>
    <name>NamesFile</name>
    <message>
        <source>it is larger than any list of competitors this program keeps</source>
        <translation>sie ist größer als jede Teilnehmerliste, die dieses Programm führt</translation>
    </message>
    <message>
        <source>it is not a list of competitors</source>
        <translation>sie ist keine Teilnehmerliste</translation>
    </message>
    <message>
        <source>it is not a list of competitors kept by this program</source>
        <translation>sie ist keine Teilnehmerliste dieses Programms</translation>
    </message>
    <message>
        <source>line %1 has more than %2 marks on one letter</source>
        <translation>Zeile %1 hat mehr als %2 diakritische Zeichen auf einem Buchstaben</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>Zeile %1 ist länger als %2 Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n names, more than %2</source>
        <translation>
            <numerusform>sie enthält %n Namen, mehr als %2</numerusform>
            <numerusform>sie enthält %n Namen, mehr als %2</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no line &quot;Names:&quot;</source>
        <translation>sie hat keine Zeile „Names:“</translation>
    </message>
    <message>
        <source>The competitors&apos; names in &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Namen der Teilnehmer in „%1“ konnten nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The competitors&apos; names were not kept in &quot;%1&quot;: %2.</source>
        <translation>Die Namen der Teilnehmer wurden nicht in „%1“ gespeichert: %2.</translation>
    </message>
    <message>
        <source>line %1 is not a setting of the tournament as this program keeps it</source>
        <translation>Zeile %1 ist keine Einstellung des Turniers, wie dieses Programm sie speichert</translation>
    </message>
    <message>
        <source>line %1 repeats the setting &quot;%2&quot;</source>
        <translation>Zeile %1 wiederholt die Einstellung „%2“</translation>
    </message>
    <message>
        <source>it gives a draw more points than a win</source>
        <translation>sie gibt einem Remis mehr Punkte als einem Sieg</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a file of an unusual kind</source>
        <translation>eine Datei ungewöhnlicher Art</translation>
    </message>
    <message>
        <source>it cannot be looked at: %1</source>
        <translation>sie lässt sich nicht untersuchen: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the program follows no link: it reads and writes only files of its own. Put the file itself in its place, or remove the link</source>
        <translation>sie ist eine symbolische Verknüpfung, und das Programm folgt keiner Verknüpfung: Es liest und schreibt nur eigene Dateien. Legen Sie die Datei selbst an ihre Stelle oder entfernen Sie die Verknüpfung</translation>
    </message>
    <message>
        <source>it is %1, not a regular file. Move it away</source>
        <translation>sie ist %1, keine gewöhnliche Datei. Verschieben Sie sie</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not written: %2.</source>
        <translation>Die PDF-Datei „%1“ wurde nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>a font of the pages could not be embedded</source>
        <translation>eine Schrift der Seiten konnte nicht eingebettet werden</translation>
    </message>
</context>
<context>
    <name>PlanEntry</name>
    <message>
        <source>The date of round %1 is before the first round&apos;s.</source>
        <translation>Das Datum der Runde %1 liegt vor dem der ersten Runde.</translation>
    </message>
    <message>
        <source>The date of round %1 is before that of round %2.</source>
        <translation>Das Datum der Runde %1 liegt vor dem der Runde %2.</translation>
    </message>
    <message>
        <source>The cycles must be 1 or 2.</source>
        <translation>Die Zyklen müssen 1 oder 2 sein.</translation>
    </message>
    <message>
        <source>The days between rounds must be from 1 to %1.</source>
        <translation>Die Tage zwischen den Runden müssen von 1 bis %1 reichen.</translation>
    </message>
    <message>
        <source>The first round&apos;s date &quot;%1&quot; is not a date such as 2027-04-03.</source>
        <translation>Das Datum der ersten Runde „%1“ ist kein Datum wie 2027-04-03.</translation>
    </message>
    <message>
        <source>The start time &quot;%1&quot; is not a time such as 18:30.</source>
        <translation>Die Beginnzeit „%1“ ist keine Uhrzeit wie 18:30.</translation>
    </message>
    <message>
        <source>The round dates list %1 rounds; a schedule has at most %2.</source>
        <translation>Die Rundendaten nennen %1 Runden; ein Spielplan hat höchstens %2.</translation>
    </message>
    <message>
        <source>The date of round %1, &quot;%2&quot;, is not a date such as 2027-04-03.</source>
        <translation>Das Datum der Runde %1, „%2“, ist kein Datum wie 2027-04-03.</translation>
    </message>
    <message>
        <source>The venue is longer than %1 characters.</source>
        <translation>Der Spielort ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The venue has more than %1 marks on one letter.</source>
        <translation>Der Spielort hat mehr als %1 diakritische Zeichen auf einem Buchstaben.</translation>
    </message>
</context>
<context>
    <name>PrintedWords</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
    <message>
        <source>Round %1 (continued)</source>
        <translation>Runde %1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Round-robin schedule for %1 competitors</source>
        <translation>Spielplan des Rundenturniers für %1 Teilnehmer</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Bye: %1</source>
        <translation>Spielfrei: %1</translation>
    </message>
    <message>
        <source>Round %1, %2</source>
        <translation>Runde %1, %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>is the program&apos;s database, which keeps the stored systems</source>
        <translation>ist die Datenbank des Programms, die die gespeicherten Systeme aufbewahrt</translation>
    </message>
    <message>
        <source>is a name the program builds its database under</source>
        <translation>ist ein Name, unter dem das Programm seine Datenbank anlegt</translation>
    </message>
    <message>
        <source>is a file the database engine keeps beside the program&apos;s database</source>
        <translation>ist eine Datei, die die Datenbank-Engine neben der Datenbank des Programms führt</translation>
    </message>
    <message>
        <source>keeps the competitors&apos; names</source>
        <translation>bewahrt die Namen der Teilnehmer auf</translation>
    </message>
    <message>
        <source>is a name the program builds the competitors&apos; names under</source>
        <translation>ist ein Name, unter dem das Programm die Namen der Teilnehmer anlegt</translation>
    </message>
    <message>
        <source>is the program itself</source>
        <translation>ist das Programm selbst</translation>
    </message>
    <message>
        <source>is the program&apos;s reader of old database files</source>
        <translation>ist der Leser des Programms für alte Datenbankdateien</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2, so nothing was saved there. Choose another name or folder.</source>
        <translation>„%1“ %2, daher wurde dort nichts gespeichert. Wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>is the program&apos;s note of the files it is building</source>
        <translation>ist der Vermerk des Programms über die Dateien, die es gerade anlegt</translation>
    </message>
    <message>
        <source>keeps the tournament&apos;s results</source>
        <translation>bewahrt die Ergebnisse des Turniers auf</translation>
    </message>
    <message>
        <source>is a name the program builds the tournament&apos;s results under</source>
        <translation>ist ein Name, unter dem das Programm die Ergebnisse des Turniers anlegt</translation>
    </message>
</context>
<context>
    <name>PropertyStore</name>
    <message>
        <source>&quot;True&quot;, &quot;False&quot; or a number</source>
        <translation>„True“, „False“ oder eine Zahl</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>eine ganze Zahl von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>ein Wert vom Typ %1</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is not %3; it keeps its default %4.</source>
        <translation>Die Einstellung „%1“ enthält „%2“, was nicht %3 ist; sie behält ihren Standardwert %4.</translation>
    </message>
    <message>
        <source>Line %1 of the description is not a &quot;name = value&quot; line: &quot;%2&quot;.</source>
        <translation>Zeile %1 der Beschreibung ist keine Zeile „Name = Wert“: „%2“.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is given more than once; line %2 is used.</source>
        <translation>Die Einstellung „%1“ ist mehr als einmal angegeben; Zeile %2 gilt.</translation>
    </message>
    <message>
        <source>The description &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Beschreibung „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The description &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Beschreibung „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QtPrintDialog</name>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
</context>
<context>
    <name>RecordSelectors</name>
    <message>
        <source>Record selectors</source>
        <translation>Datensatzmarkierer</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>the existing file is not writable</source>
        <translation>die vorhandene Datei ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ResultChange</name>
    <message>
        <source>round %1, board %2: %3</source>
        <translation>Runde %1, Brett %2: %3</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>no result</source>
        <translation>kein Ergebnis</translation>
    </message>
    <message>
        <source>white wins</source>
        <translation>Weiß gewinnt</translation>
    </message>
    <message>
        <source>black wins</source>
        <translation>Schwarz gewinnt</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>remis</translation>
    </message>
    <message>
        <source>white wins by forfeit</source>
        <translation>Weiß gewinnt kampflos</translation>
    </message>
    <message>
        <source>black wins by forfeit</source>
        <translation>Schwarz gewinnt kampflos</translation>
    </message>
    <message>
        <source>both forfeit</source>
        <translation>beide nicht angetreten</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Koya</source>
        <translation>Koya</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>The results file &quot;%1&quot; is not used: %2.</source>
        <translation>Die Ergebnisdatei „%1“ wird nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be opened: %2</source>
        <translation>Die Ergebnisdatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is not used: it is not a regular file.</source>
        <translation>Die Ergebnisdatei „%1“ wird nicht verwendet: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Ergebnisdatei „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Ergebnisdatei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>its head does not match its checksum</source>
        <translation>ihr Kopf passt nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>it is of a kind this version of the program does not read</source>
        <translation>sie ist von einer Art, die diese Version des Programms nicht liest</translation>
    </message>
    <message>
        <source>it names no schedule of this program</source>
        <translation>sie nennt keinen Spielplan dieses Programms</translation>
    </message>
    <message>
        <source>it is larger than the results of its schedule take</source>
        <translation>sie ist größer, als die Ergebnisse ihres Spielplans Platz brauchen</translation>
    </message>
    <message>
        <source>its results do not match their checksum</source>
        <translation>ihre Ergebnisse passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>it holds a result of no kind this program knows</source>
        <translation>sie enthält ein Ergebnis einer Art, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>a result kept after it was last written whole does not match its checksum</source>
        <translation>ein Ergebnis, das nach dem letzten vollständigen Schreiben aufbewahrt wurde, passt nicht zu seiner Prüfsumme</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be read, and could not be set aside: %2</source>
        <translation>Die Ergebnisdatei „%1“ konnte nicht gelesen und nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a results file of this program. It is kept as it was, set aside as &quot;%2&quot;, and the results of this schedule start empty.</source>
        <translation>„%1“ ist keine Ergebnisdatei dieses Programms. Sie bleibt, wie sie war, wird als „%2“ beiseitegelegt, und die Ergebnisse dieses Spielplans beginnen leer.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is damaged: %2. It is kept as it was, set aside as &quot;%3&quot;, and the results of this schedule start empty.</source>
        <translation>Die Ergebnisdatei „%1“ ist beschädigt: %2. Sie bleibt, wie sie war, wird als „%3“ beiseitegelegt, und die Ergebnisse dieses Spielplans beginnen leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n results were typed for this schedule. Keep them aside and start a new one?</source>
        <translation>
            <numerusform>Für diesen Spielplan wurde %n Ergebnis eingegeben. Beiseitelegen und neu beginnen?</numerusform>
            <numerusform>Für diesen Spielplan wurden %n Ergebnisse eingegeben. Beiseitelegen und neu beginnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The results in &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Die Ergebnisse in „%1“ konnten nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is not open for this schedule.</source>
        <translation>Die Ergebnisdatei „%1“ ist für diesen Spielplan nicht geöffnet.</translation>
    </message>
    <message>
        <source>The result could not be kept: &quot;%1&quot; was moved or replaced by another program.</source>
        <translation>Das Ergebnis konnte nicht aufbewahrt werden: „%1“ wurde von einem anderen Programm verschoben oder ersetzt.</translation>
    </message>
    <message>
        <source>The result could not be kept in &quot;%1&quot;: %2</source>
        <translation>Das Ergebnis konnte nicht in „%1“ aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be opened again: %2</source>
        <translation>Die Ergebnisdatei „%1“ konnte nicht erneut geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Results: %1</source>
        <translation>Ergebnisse: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Runde</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>of %1, %2 cycles</source>
        <translation>von %1, %2 Durchgänge</translation>
    </message>
    <message>
        <source>Games of the round</source>
        <translation>Partien der Runde</translation>
    </message>
    <message>
        <source>1 white wins, 0 black wins, = a draw, + and - a win by forfeit, x both forfeit, Delete clears; Page Up and Page Down turn the round</source>
        <translation>1 Weiß gewinnt, 0 Schwarz gewinnt, = remis, + und - kampfloser Sieg, x beide nicht angetreten, Entf löscht; Bild auf und Bild ab wechseln die Runde</translation>
    </message>
    <message>
        <source>Type 1, 0, = (or 5, ½), +, −, x; Delete clears. Page Up/Down: round. Ctrl+Z: undo.</source>
        <translation>Tippen Sie 1, 0, = (oder 5, ½), +, −, x; Entf löscht. Bild auf/ab: Runde. Ctrl+Z: rückgängig.</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Tie-breaks, in order</source>
        <translation>Feinwertungen, in Reihenfolge</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Punkte für einen Sieg</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>Punkte für ein Remis</translation>
    </message>
    <message>
        <source>&amp;Win</source>
        <translation>&amp;Sieg</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Remis</translation>
    </message>
    <message>
        <source>Save as &amp;TRF…</source>
        <translation>Als &amp;TRF speichern…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Als &amp;CSV speichern…</translation>
    </message>
    <message>
        <source>Standings (counting…)</source>
        <translation>Tabelle (wird gezählt…)</translation>
    </message>
    <message>
        <source>A draw cannot bring more points than a win.</source>
        <translation>Ein Remis kann nicht mehr Punkte bringen als ein Sieg.</translation>
    </message>
</context>
<context>
    <name>RoundChoice</name>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of rounds: type a round (&quot;3&quot;), two rounds joined by a dash (&quot;3-5&quot;) or &quot;all&quot;.</source>
        <translation>„%1“ ist keine Auswahl von Runden: Geben Sie eine Runde („3“), zwei mit Bindestrich verbundene Runden („3-5“) oder „alle“ ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds round 0: the rounds are numbered from 1.</source>
        <translation>„%1“ enthält Runde 0: Die Runden sind ab 1 nummeriert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards: the first round must come before the last.</source>
        <translation>„%1“ läuft rückwärts: Die erste Runde muss vor der letzten kommen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; goes past the last round of this schedule, round %2.</source>
        <translation>„%1“ geht über die letzte Runde dieses Spielplans hinaus, Runde %2.</translation>
    </message>
</context>
<context>
    <name>RoundChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rounds on paper</source>
        <translation>Runden auf Papier</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>A round (3), two rounds joined by a dash (3-5) or all, of rounds 1 to %1. The crosstable comes with all rounds.</source>
        <translation>Eine Runde (3), zwei mit Bindestrich verbundene Runden (3-5) oder alle, von den Runden 1 bis %1. Die Kreuztabelle kommt nur mit allen Runden.</translation>
    </message>
    <message>
        <source>&amp;Rounds</source>
        <translation>&amp;Runden</translation>
    </message>
    <message>
        <source>&amp;One round a page, in large type, for a noticeboard</source>
        <translation>&amp;Eine Runde je Seite, in großer Schrift, für den Aushang</translation>
    </message>
    <message>
        <source>One round a page, in large type, for a noticeboard</source>
        <translation>Eine Runde je Seite, in großer Schrift, für den Aushang</translation>
    </message>
</context>
<context>
    <name>RoundGames</name>
    <message>
        <source>Round %1 holds the game &quot;%2-%3&quot;, whose competitor numbers are not both whole numbers.</source>
        <translation>Runde %1 enthält die Partie „%2-%3“, deren Teilnehmernummern nicht beide ganze Zahlen sind.</translation>
    </message>
    <message>
        <source>Round %1 holds a game that cannot be cut out of its line: competitor numbers have at most three digits.</source>
        <translation>Runde %1 enthält eine Partie, die sich nicht aus ihrer Zeile herauslösen lässt: Teilnehmernummern haben höchstens drei Ziffern.</translation>
    </message>
</context>
<context>
    <name>RoundGamesModel</name>
    <message>
        <source>%1 sits out this round</source>
        <translation>%1 hat in dieser Runde spielfrei</translation>
    </message>
    <message>
        <source>bye</source>
        <translation>spielfrei</translation>
    </message>
    <message>
        <source>Board %1, %2 against %3, %4</source>
        <translation>Brett %1, %2 gegen %3, %4</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>RoundRobin</name>
    <message>
        <source>Number of competitors</source>
        <translation>Teilnehmerzahl</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>The number of competitors must be a whole number from 1 to %1.</source>
        <translation>Die Teilnehmerzahl muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
</context>
<context>
    <name>RoundsOnPaper</name>
    <message>
        <source>Printing %1 …</source>
        <translation>%1 wird gedruckt …</translation>
    </message>
    <message>
        <source>The schedule was not printed: %1.</source>
        <translation>Der Spielplan wurde nicht gedruckt: %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>There is no schedule in this list yet.</source>
        <translation>In dieser Liste ist noch kein Spielplan.</translation>
    </message>
    <message>
        <source>The rounds have no dates yet, so there is nothing to put in a calendar. Set the dates of the rounds in &quot;Competitors…&quot;.</source>
        <translation>Die Runden haben noch keine Termine, also gibt es nichts für einen Kalender. Legen Sie die Termine der Runden unter „Teilnehmer …“ fest.</translation>
    </message>
    <message>
        <source>Save as calendar</source>
        <translation>Als Kalender speichern</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message numerus="yes">
        <source>The names are for %n competitors; this schedule is for %1.</source>
        <translation>
            <numerusform>Die Namen sind für %n Teilnehmer; dieser Spielplan ist für %1.</numerusform>
            <numerusform>Die Namen sind für %n Teilnehmer; dieser Spielplan ist für %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print with numbers only</source>
        <translation>Nur mit Nummern drucken</translation>
    </message>
    <message>
        <source>Make the schedule for %1</source>
        <translation>Spielplan für %1 erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The rounds chosen for paper, %1, go past the last round of this schedule, round %2: choose them again with &quot;Rounds on paper…&quot;.</source>
        <translation>Die für das Papier gewählten Runden, %1, gehen über die letzte Runde dieses Spielplans hinaus, Runde %2: Wählen Sie sie mit „Runden auf Papier …“ neu.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>the page is too small for the tables of the rounds</source>
        <translation>die Seite ist zu klein für die Tabellen der Runden</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>die Seiten konnten nicht begonnen werden</translation>
    </message>
    <message>
        <source>no font with digits was found</source>
        <translation>es wurde keine Schrift mit Ziffern gefunden</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>StandingsCsv</name>
    <message>
        <source>The standings were not written to &quot;%1&quot;: %2.</source>
        <translation>Die Tabelle wurde nicht in „%1“ geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>StandingsFiles</name>
    <message>
        <source>Save as TRF</source>
        <translation>Als TRF speichern</translation>
    </message>
    <message>
        <source>Tournament report files (*.trf)</source>
        <translation>Turnierberichte (*.trf)</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>%1 wird gespeichert …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source> standings</source>
        <translation> Tabelle</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>Place %1, %2, %3 points, %4 games</source>
        <translation>Platz %1, %2, %3 Punkte, %4 Partien</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Koya</source>
        <translation>Koya</translation>
    </message>
    <message>
        <source>Sonneborn-Berger</source>
        <translation>Sonneborn-Berger</translation>
    </message>
    <message>
        <source>number of wins</source>
        <translation>Anzahl der Siege</translation>
    </message>
    <message>
        <source>direct encounter</source>
        <translation>direkter Vergleich</translation>
    </message>
</context>
<context>
    <name>StoreConnection</name>
    <message>
        <source>The database engine could not make a connection.</source>
        <translation>Die Datenbank-Engine konnte keine Verbindung herstellen.</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>the database engine has no file layer</source>
        <translation>die Datenbank-Engine hat keine Dateischicht</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database this program can read (it may be an old Access-format file). It has been left as it is; move it away to start with a new, empty database.</source>
        <translation>Die Datei „%1“ ist keine Datenbank, die dieses Programm lesen kann (vielleicht eine alte Datei im Access-Format). Sie wurde gelassen, wie sie ist; verschieben Sie sie, um mit einer neuen, leeren Datenbank zu beginnen.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has no table Zreb with the fields Kolo, Bijeli, Crni and System. It has been left as it is.</source>
        <translation>Die Datenbank „%1“ hat keine Tabelle Zreb mit den Feldern Kolo, Bijeli, Crni und System. Sie wurde gelassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has a table Zreb with a field named rowid, which this program&apos;s store never has: its rows could not be told apart. It has been left as it is.</source>
        <translation>Die Datenbank „%1“ hat eine Tabelle Zreb mit einem Feld namens rowid, das die Datenbank dieses Programms nie hat: Ihre Zeilen ließen sich nicht unterscheiden. Sie wurde gelassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be read: %2</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be created: %2</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not used: %2.</source>
        <translation>Die Datenbankdatei „%1“ wird nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not used, because of &quot;%2&quot; beside it: %3.</source>
        <translation>Die Datenbankdatei „%1“ wird wegen „%2“ daneben nicht verwendet: %3.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is missing, but &quot;%2&quot; is left over from it. Move that file away to start with a new, empty database.</source>
        <translation>Die Datenbankdatei „%1“ fehlt, aber „%2“ ist von ihr übrig. Verschieben Sie diese Datei, um mit einer neuen, leeren Datenbank zu beginnen.</translation>
    </message>
    <message>
        <source>it could not be switched to write-ahead logging.</source>
        <translation>sie konnte nicht auf Write-Ahead-Logging umgestellt werden.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be opened: %2</source>
        <translation>Die Datenbankdatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be counted: %2 The grid shows them all the same, only more slowly.</source>
        <translation>Die gespeicherten Zeilen von „%1“ konnten nicht gezählt werden: %2 Die Tabelle zeigt sie trotzdem, nur langsamer.</translation>
    </message>
</context>
<context>
    <name>SystemProblem</name>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
</context>
<context>
    <name>TextExport</name>
    <message>
        <source>The text file &quot;%1&quot; was not written: %2.</source>
        <translation>Die Textdatei „%1“ wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>TieBreakChooser</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Tie-breaks in the order applied</source>
        <translation>Feinwertungen in der angewandten Reihenfolge</translation>
    </message>
    <message>
        <source>Move the tie-break up</source>
        <translation>Feinwertung nach oben</translation>
    </message>
    <message>
        <source>Move the tie-break down</source>
        <translation>Feinwertung nach unten</translation>
    </message>
</context>
<context>
    <name>TournamentCalendar</name>
    <message>
        <source>Board %1: %2 – %3</source>
        <translation>Brett %1: %2 – %3</translation>
    </message>
    <message>
        <source>Bye: %1</source>
        <translation>Spielfrei: %1</translation>
    </message>
</context>
<context>
    <name>TournamentResults</name>
    <message>
        <source>There is no schedule in this list yet.</source>
        <translation>In dieser Liste ist noch kein Spielplan.</translation>
    </message>
</context>
<context>
    <name>TrfExport</name>
    <message>
        <source>The tournament report file &quot;%1&quot; was not written: %2.</source>
        <translation>Die Turnierberichtsdatei „%1“ wurde nicht geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>WriteProblem</name>
    <message>
        <source>only part of it could be written; the disk may be full, or the file-size limit reached</source>
        <translation>nur ein Teil davon konnte geschrieben werden; der Datenträger ist vielleicht voll oder die Grenze der Dateigröße erreicht</translation>
    </message>
</context>
<context>
    <name>ZrebGridModel</name>
    <message>
        <source>A cell of %1 cannot be left empty: it takes a whole number from -32768 to 32767. The row keeps its values.</source>
        <translation>Eine Zelle der Spalte %1 darf nicht leer bleiben: Sie nimmt eine ganze Zahl von -32768 bis 32767 auf. Die Zeile behält ihre Werte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from -32768 to 32767, so it cannot be stored as %2. The row keeps its values.</source>
        <translation>„%1“ ist keine ganze Zahl von -32768 bis 32767 und kann daher nicht in der Spalte %2 gespeichert werden. Die Zeile behält ihre Werte.</translation>
    </message>
    <message>
        <source>The value of %1 in this row is too long to edit here, so the row cannot be changed in the grid. The row keeps its values.</source>
        <translation>Der Wert der Spalte %1 in dieser Zeile ist zu lang, um ihn hier zu bearbeiten, daher kann die Zeile in der Tabelle nicht geändert werden. Die Zeile behält ihre Werte.</translation>
    </message>
    <message>
        <source>The row could not be read from the database &quot;%1&quot;, so the change was not stored.</source>
        <translation>Die Zeile konnte nicht aus der Datenbank „%1“ gelesen werden, daher wurde die Änderung nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ZrebRowReader</name>
    <message>
        <source>the database is not open.</source>
        <translation>die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be read: %2</source>
        <translation>Die gespeicherten Zeilen von „%1“ konnten nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ZrebTable</name>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be read: %2</source>
        <translation>Die gespeicherten Zeilen von „%1“ konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the database is not open.</source>
        <translation>die Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The change was not stored: no database is open.</source>
        <translation>Die Änderung wurde nicht gespeichert: Keine Datenbank ist geöffnet.</translation>
    </message>
</context>
</TS>
