<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AboutProgram</name>
    <message>
        <source>Round Robin %1

Round-robin tournament schedules, kept in a database.

Free software under the MIT licence.
The manual page: man roundrobin</source>
        <translation>Round Robin %1

Rasporedi turnira svatko sa svakim, čuvani u bazi podataka.

Slobodan softver pod licencom MIT.
Stranica priručnika: man roundrobin</translation>
    </message>
</context>
<context>
    <name>AutoResize</name>
    <message>
        <source>The layout control has no window to serve.</source>
        <translation>Upravljač rasporeda nema prozor kojem bi služio.</translation>
    </message>
    <message>
        <source>The description holds &quot;%1&quot;, which is not a setting of the layout control; it is left out.</source>
        <translation>Opis sadrži „%1”, što nije postavka upravljača rasporeda; izostavlja se.</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <source>it could not be put on the disk</source>
        <translation>nije se mogla zapisati na disk</translation>
    </message>
</context>
<context>
    <name>BergerZreb</name>
    <message>
        <source>Rounds of the current schedule</source>
        <translation>Kola trenutačnog rasporeda</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <translation>Zatvori program</translation>
    </message>
    <message>
        <source>Preview round</source>
        <translation>Kolo pregleda</translation>
    </message>
    <message>
        <source>Preview system</source>
        <translation>Sustav pregleda</translation>
    </message>
    <message>
        <source>Show all stored rows</source>
        <translation>Prikaži sve spremljene retke</translation>
    </message>
    <message>
        <source>Previous round</source>
        <translation>Prethodno kolo</translation>
    </message>
    <message>
        <source>Next round</source>
        <translation>Sljedeće kolo</translation>
    </message>
    <message>
        <source>Previous system</source>
        <translation>Prethodni sustav</translation>
    </message>
    <message>
        <source>Next system</source>
        <translation>Sljedeći sustav</translation>
    </message>
    <message>
        <source>System number</source>
        <translation>Broj sustava</translation>
    </message>
    <message>
        <source>System number down by two</source>
        <translation>Smanji broj sustava za dva</translation>
    </message>
    <message>
        <source>System number up by two</source>
        <translation>Povećaj broj sustava za dva</translation>
    </message>
    <message>
        <source>Stored rows navigation</source>
        <translation>Kretanje kroz spremljene retke</translation>
    </message>
    <message>
        <source>Stored rows</source>
        <translation>Spremljeni retci</translation>
    </message>
    <message>
        <source>Delete all stored systems</source>
        <translation>Izbriši sve spremljene sustave</translation>
    </message>
    <message>
        <source>Delete the system</source>
        <translation>Izbriši sustav</translation>
    </message>
    <message>
        <source>Converting the old database file …</source>
        <translation>Pretvara se stara datoteka baze podataka …</translation>
    </message>
    <message>
        <source>Counting the stored rows …</source>
        <translation>Broje se spremljeni retci …</translation>
    </message>
    <message>
        <source>The database is not available. %1</source>
        <translation>Baza podataka nije dostupna. %1</translation>
    </message>
    <message>
        <source>The %1 must hold a whole number from -32768 to 32767.</source>
        <translation>%1 mora sadržavati cijeli broj od -32768 do 32767.</translation>
    </message>
    <message>
        <source>The %1 cannot be stepped beyond the range from -32768 to 32767.</source>
        <translation>%1 ne može se pomaknuti izvan raspona od -32768 do 32767.</translation>
    </message>
    <message>
        <source>preview round box</source>
        <translation>Polje kola pregleda</translation>
    </message>
    <message>
        <source>preview system box</source>
        <translation>Polje sustava pregleda</translation>
    </message>
    <message>
        <source>system box</source>
        <translation>Polje sustava</translation>
    </message>
    <message>
        <source>Enter the number of competitors for the Berger system !</source>
        <translation>Unesite broj natjecatelja za Bergerov sustav!</translation>
    </message>
    <message>
        <source>The system number must be a whole number from 1 to %1.</source>
        <translation>Broj sustava mora biti cijeli broj od 1 do %1.</translation>
    </message>
    <message>
        <source>This system is already entered !</source>
        <translation>Ovaj sustav je već unesen!</translation>
    </message>
    <message>
        <source>Saving system %1 …</source>
        <translation>Sprema se sustav %1 …</translation>
    </message>
    <message>
        <source>This system does not exist !</source>
        <translation>Ovaj sustav ne postoji!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all data %1 ?</source>
        <translation>Želite li zaista izbrisati sve podatke %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the System %1 ?</source>
        <translation>Želite li zaista izbrisati sustav %1?</translation>
    </message>
    <message>
        <source>Deleting system %1 …</source>
        <translation>Briše se sustav %1 …</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>Sprema se %1 …</translation>
    </message>
    <message>
        <source>Saved to filename %1</source>
        <translation>Spremljeno pod nazivom datoteke %1</translation>
    </message>
    <message>
        <source>in the folder %1</source>
        <translation>u mapi %1</translation>
    </message>
    <message>
        <source>Copying the selected rows …</source>
        <translation>Kopiraju se odabrani retci …</translation>
    </message>
</context>
<context>
    <name>BuildingFile</name>
    <message>
        <source>&quot;%1&quot; could not be made: %2</source>
        <translation>„%1” nije se moglo izraditi: %2</translation>
    </message>
    <message>
        <source>no new file could be made beside &quot;%1&quot;: %2</source>
        <translation>pokraj „%1” nije se mogla izraditi nova datoteka: %2</translation>
    </message>
    <message>
        <source>no new file could be made beside &quot;%1&quot;</source>
        <translation>pokraj „%1” nije se mogla izraditi nova datoteka</translation>
    </message>
    <message>
        <source>the new file is gone</source>
        <translation>nova datoteka je nestala</translation>
    </message>
    <message>
        <source>it could not be put on the disk: %1</source>
        <translation>nije se mogla zapisati na disk: %1</translation>
    </message>
    <message>
        <source>the file is there already</source>
        <translation>datoteka već postoji</translation>
    </message>
    <message>
        <source>no new name could be found beside &quot;%1&quot;</source>
        <translation>pokraj „%1” nije se mogao pronaći novi naziv</translation>
    </message>
</context>
<context>
    <name>BuildingRecord</name>
    <message>
        <source>&quot;%1&quot; could not be opened: %2</source>
        <translation>„%1” nije se moglo otvoriti: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1” nije obična datoteka</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be locked: %2</source>
        <translation>„%1” nije se moglo zaključati: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1” nije se moglo zapisati: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the program&apos;s, so it is left as it is</source>
        <translation>„%1” ne pripada programu pa je ostavljeno kakvo jest</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kept going away</source>
        <translation>„%1” je neprestano nestajalo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no free place</source>
        <translation>„%1” nema slobodnog mjesta</translation>
    </message>
    <message>
        <source>the name is too long to be noted in &quot;%1&quot;</source>
        <translation>naziv je predugačak da bi se zabilježio u „%1”</translation>
    </message>
</context>
<context>
    <name>CalendarFile</name>
    <message>
        <source>The calendar file &quot;%1&quot; was not written: %2.</source>
        <translation>Datoteka kalendara „%1” nije zapisana: %2.</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1. kolo</translation>
    </message>
    <message>
        <source>%1, round %2</source>
        <translation>%1, %2. kolo</translation>
    </message>
</context>
<context>
    <name>CellWrite</name>
    <message>
        <source>The change was not stored in the database &quot;%1&quot;. %2</source>
        <translation>Promjena nije spremljena u bazu podataka „%1”. %2</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>Baza podataka nije otvorena.</translation>
    </message>
    <message>
        <source>Something in the database, such as a trigger, kept the row as it was.</source>
        <translation>Nešto u bazi podataka, primjerice okidač, zadržalo je redak kakav je bio.</translation>
    </message>
    <message>
        <source>The row has changed since it was shown: another program changed or removed it in the database &quot;%1&quot;. The change was not stored; the grid now shows the rows as they are.</source>
        <translation>Redak se promijenio otkako je prikazan: drugi ga je program promijenio ili uklonio u bazi podataka „%1”. Promjena nije spremljena; tablica sada prikazuje retke kakvi jesu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: roundrobin [--help | --version]
</source>
        <translation>Uporaba: roundrobin [--help | --version]
</translation>
    </message>
    <message>
        <source>takes no arguments, but was given &quot;%1&quot;.</source>
        <translation>ne prima argumente, a dobio je „%1”.</translation>
    </message>
    <message>
        <source>Makes round-robin tournament schedules and keeps them in a database.
Without options it opens its windows.

  -h, --help     shows this help and ends
  -v, --version  shows the program&apos;s name and version and ends

Qt&apos;s own options, such as -platform &lt;name&gt;, are taken too.
The manual page: man roundrobin
</source>
        <translation>Izrađuje rasporede turnira svatko sa svakim i čuva ih u bazi podataka.
Bez opcija otvara svoje prozore.

  -h, --help     prikazuje ovu pomoć i završava
  -v, --version  prikazuje naziv i inačicu programa i završava

Prihvaćaju se i Qt-ove vlastite opcije, poput -platform &lt;naziv&gt;.
Stranica priručnika: man roundrobin
</translation>
    </message>
</context>
<context>
    <name>CompetitorList</name>
    <message>
        <source>No names: the schedule shows numbers only</source>
        <translation>Nema imena: raspored prikazuje samo brojeve</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 ime</translation>
    </message>
    <message>
        <source>%1: more than %2, too many for a schedule</source>
        <translation>%1: više od %2, previše za raspored</translation>
    </message>
    <message>
        <source>%1: a schedule for %2 competitors</source>
        <translation>%1: raspored za %2 natjecatelja</translation>
    </message>
    <message>
        <source>%1: a schedule for %2 competitors, number %2 is a bye</source>
        <translation>%1: raspored za %2 natjecatelja, broj %2 je slobodan</translation>
    </message>
    <message>
        <source>The tournament is longer than %1 characters.</source>
        <translation>Naziv turnira dulji je od %1 znakova.</translation>
    </message>
    <message>
        <source>The tournament has more than %1 marks on one letter.</source>
        <translation>Naziv turnira ima više od %1 dijakritička znaka na jednom slovu.</translation>
    </message>
    <message>
        <source>The name on line %1 is longer than %2 characters.</source>
        <translation>Ime u retku %1 dulje je od %2 znakova.</translation>
    </message>
    <message>
        <source>The name on line %1 has more than %2 marks on one letter.</source>
        <translation>Ime u retku %1 ima više od %2 dijakritička znaka na jednom slovu.</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n ime</numerusform>
            <numerusform>%n imena</numerusform>
            <numerusform>%n imena</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Competitors</name>
    <message numerus="yes">
        <source>There are %n names; a schedule takes at most %2 competitors.</source>
        <translation>
            <numerusform>Ima %n ime; raspored prima najviše %2 natjecatelja.</numerusform>
            <numerusform>Ima %n imena; raspored prima najviše %2 natjecatelja.</numerusform>
            <numerusform>Ima %n imena; raspored prima najviše %2 natjecatelja.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompetitorsDialog</name>
    <message>
        <source>Draw lots</source>
        <translation>Ždrijeb</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Competitors</source>
        <translation>Natjecatelji</translation>
    </message>
    <message>
        <source>Tournament</source>
        <translation>Turnir</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imena</translation>
    </message>
    <message>
        <source>&amp;Tournament</source>
        <translation>&amp;Turnir</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Imena</translation>
    </message>
    <message>
        <source>%1. One competitor a line; line k is competitor k</source>
        <translation>%1. Jedan natjecatelj u retku; redak k je natjecatelj k</translation>
    </message>
    <message>
        <source>Pairing table</source>
        <translation>Tablica parova</translation>
    </message>
    <message>
        <source>Table of what is handed out</source>
        <translation>Tablica onoga što se dijeli</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciklusi</translation>
    </message>
    <message>
        <source>First round&apos;s date</source>
        <translation>Datum prvog kola</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Vrijeme početka</translation>
    </message>
    <message>
        <source>Days between rounds</source>
        <translation>Dana između kola</translation>
    </message>
    <message>
        <source>Round dates</source>
        <translation>Datumi kola</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Mjesto</translation>
    </message>
    <message>
        <source>As listed</source>
        <translation>Kao u popisima</translation>
    </message>
    <message>
        <source>FIDE Berger tables</source>
        <translation>FIDE Bergerove tablice</translation>
    </message>
    <message>
        <source>e.g. 2027-04-03, or none</source>
        <translation>npr. 2027-04-03, ili ništa</translation>
    </message>
    <message>
        <source>e.g. 18:30, or none</source>
        <translation>npr. 18:30, ili ništa</translation>
    </message>
    <message>
        <source>One date a line, line k for round k; an empty line counts on from the first round</source>
        <translation>Jedan datum po retku, redak k za kolo k; prazan redak broji dalje od prvog kola</translation>
    </message>
    <message>
        <source>&amp;Pairing table</source>
        <translation>Tablica &amp;parova</translation>
    </message>
    <message>
        <source>C&amp;ycles</source>
        <translation>&amp;Ciklusi</translation>
    </message>
    <message>
        <source>&amp;First round&apos;s date</source>
        <translation>&amp;Datum prvog kola</translation>
    </message>
    <message>
        <source>Start ti&amp;me</source>
        <translation>&amp;Vrijeme početka</translation>
    </message>
    <message>
        <source>&amp;Days between rounds</source>
        <translation>Dana i&amp;zmeđu kola</translation>
    </message>
    <message>
        <source>&amp;Round dates</source>
        <translation>Datumi &amp;kola</translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation>&amp;Mjesto</translation>
    </message>
    <message>
        <source>The printout, PDF, CSV and calendar pair by FIDE&apos;s Berger tables; the round lists keep their own order.</source>
        <translation>Ispis, PDF, CSV i kalendar sparuju po FIDE-ovim Bergerovim tablicama; popisi kola zadržavaju svoj redoslijed.</translation>
    </message>
    <message>
        <source>The printout, PDF, CSV and calendar pair as the round lists do.</source>
        <translation>Ispis, PDF, CSV i kalendar sparuju kao popisi kola.</translation>
    </message>
</context>
<context>
    <name>CrosstablePage</name>
    <message>
        <source>Crosstable</source>
        <translation>Križna tablica</translation>
    </message>
    <message>
        <source>The cell in row i and column j holds the round in which competitor i meets competitor j.</source>
        <translation>Ćelija u retku i i stupcu j sadrži kolo u kojem natjecatelj i igra protiv natjecatelja j.</translation>
    </message>
    <message>
        <source>White: competitor i has the white pieces</source>
        <translation>Bijelo: natjecatelj i ima bijele figure</translation>
    </message>
    <message>
        <source>Grey: competitor i has the black pieces</source>
        <translation>Sivo: natjecatelj i ima crne figure</translation>
    </message>
    <message>
        <source>The two cells in row i under column j hold the rounds in which competitor i meets competitor j in the first and the second cycle.</source>
        <translation>Dvije ćelije u retku i ispod stupca j sadrže kola u kojima natjecatelj i igra s natjecateljem j u prvom i u drugom krugu.</translation>
    </message>
    <message>
        <source>The cell in row i and column j holds competitor i&apos;s result against competitor j; each row ends in the points, the tie-breaks and the place.</source>
        <translation>Ćelija u retku i i stupcu j sadrži rezultat natjecatelja i protiv natjecatelja j; svaki redak završava bodovima, dodatnim kriterijima i mjestom.</translation>
    </message>
    <message>
        <source>The two cells in row i under column j hold competitor i&apos;s results against competitor j in the first and the second cycle; each row ends in the points, the tie-breaks and the place.</source>
        <translation>Dvije ćelije u retku i ispod stupca j sadrže rezultate natjecatelja i protiv natjecatelja j u prvom i u drugom krugu; svaki redak završava bodovima, dodatnim kriterijima i mjestom.</translation>
    </message>
    <message>
        <source>1 won, ½ drawn, 0 lost, + won by forfeit, − lost by forfeit, empty: not played yet</source>
        <translation>1 pobjeda, ½ remi, 0 poraz, + pobjeda bez borbe, − poraz bez borbe, prazno: još nije odigrano</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>The CSV file &quot;%1&quot; was not written: %2.</source>
        <translation>CSV datoteka „%1” nije zapisana: %2.</translation>
    </message>
</context>
<context>
    <name>DataControl</name>
    <message>
        <source>First record</source>
        <translation>Prvi zapis</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Prethodni zapis</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Sljedeći zapis</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Posljednji zapis</translation>
    </message>
    <message>
        <source>The grid has no database file to show.</source>
        <translation>Tablica nema datoteku baze podataka za prikaz.</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>nema redaka</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Current record: %1</source>
        <translation>Trenutačni zapis: %1</translation>
    </message>
</context>
<context>
    <name>DrawStore</name>
    <message>
        <source>The database file &quot;%1&quot; could not be searched for system %2.</source>
        <translation>U datoteci baze podataka „%1” nije se mogao potražiti sustav %2.</translation>
    </message>
    <message>
        <source>System %1 was not stored in the database file &quot;%2&quot;.</source>
        <translation>Sustav %1 nije spremljen u datoteku baze podataka „%2”.</translation>
    </message>
    <message>
        <source>There are no round lines to store.</source>
        <translation>Nema redaka kola za spremanje.</translation>
    </message>
    <message>
        <source>It has more rounds than the store can number.</source>
        <translation>Ima više kola nego što ih baza može numerirati.</translation>
    </message>
    <message>
        <source>The database already holds this system.</source>
        <translation>Baza podataka već sadrži ovaj sustav.</translation>
    </message>
    <message>
        <source>The database did not take the game &quot;%1-%2&quot; of round %3: something in it, such as a trigger, skipped the row. Nothing of the system was stored.</source>
        <translation>Baza podataka nije primila partiju „%1-%2” iz %3. kola: nešto u njoj, primjerice okidač, preskočilo je redak. Ništa od sustava nije spremljeno.</translation>
    </message>
    <message>
        <source>System %1 was not deleted from the database file &quot;%2&quot;.</source>
        <translation>Sustav %1 nije izbrisan iz datoteke baze podataka „%2”.</translation>
    </message>
    <message>
        <source>The rows of the database file &quot;%1&quot; were not deleted.</source>
        <translation>Retci datoteke baze podataka „%1” nisu izbrisani.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of its %n rows could be deleted: something in the database, such as a trigger, kept the others. Nothing was deleted.</source>
        <translation>
            <numerusform>Moglo se izbrisati samo %1 od njegova %n retka: nešto u bazi podataka, primjerice okidač, zadržalo je ostale. Ništa nije izbrisano.</numerusform>
            <numerusform>Moglo se izbrisati samo %1 od njegova %n retka: nešto u bazi podataka, primjerice okidač, zadržalo je ostale. Ništa nije izbrisano.</numerusform>
            <numerusform>Moglo se izbrisati samo %1 od njegovih %n redaka: nešto u bazi podataka, primjerice okidač, zadržalo je ostale. Ništa nije izbrisano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The database stored only %1 of the %n games handed to it together, from the game &quot;%3-%4&quot; of round %5 on: something in it, such as a trigger, skipped the row of each of the others. Nothing of the system was stored.</source>
        <translation>
            <numerusform>Baza podataka spremila je samo %1 od %n partije predane zajedno, od partije „%3-%4” iz %5. kola nadalje: nešto u njoj, primjerice okidač, preskočilo je redak svake od ostalih. Ništa od sustava nije spremljeno.</numerusform>
            <numerusform>Baza podataka spremila je samo %1 od %n partije predane zajedno, od partije „%3-%4” iz %5. kola nadalje: nešto u njoj, primjerice okidač, preskočilo je redak svake od ostalih. Ništa od sustava nije spremljeno.</numerusform>
            <numerusform>Baza podataka spremila je samo %1 od %n partija predanih zajedno, od partije „%3-%4” iz %5. kola nadalje: nešto u njoj, primjerice okidač, preskočilo je redak svake od ostalih. Ništa od sustava nije spremljeno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineProblem</name>
    <message>
        <source>The database is not open.</source>
        <translation>Baza podataka nije otvorena.</translation>
    </message>
    <message>
        <source>The database is busy: another program is writing to it. Try again when it has finished.</source>
        <translation>Baza podataka je zauzeta: drugi program upisuje u nju. Pokušajte ponovno kad završi.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je pun.</translation>
    </message>
    <message>
        <source>The file cannot be written to.</source>
        <translation>U datoteku se ne može pisati.</translation>
    </message>
    <message>
        <source>The database reported: %1.</source>
        <translation>Baza podataka javila je: %1.</translation>
    </message>
</context>
<context>
    <name>FileFingerprint</name>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Datoteka „%1” nije se mogla pročitati: %2.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the folder &quot;%1&quot; could not be opened: %2</source>
        <translation>mapa „%1” nije se mogla otvoriti: %2</translation>
    </message>
    <message>
        <source>another copy of the program kept the folder &quot;%1&quot; busy</source>
        <translation>drugi primjerak programa držao je mapu „%1” zauzetom</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; could not be locked: %2</source>
        <translation>mapa „%1” nije se mogla zaključati: %2</translation>
    </message>
</context>
<context>
    <name>GridCopy</name>
    <message>
        <source> Nothing was copied.</source>
        <translation> Ništa nije kopirano.</translation>
    </message>
    <message>
        <source>The rows shown have changed in the database; press &quot;show all&quot; and select again.</source>
        <translation>Prikazani retci promijenili su se u bazi podataka; pritisnite „show all” i ponovno odaberite.</translation>
    </message>
    <message>
        <source>The selected rows make more than %1 of text, more than can be copied at once, so nothing was copied. To keep a system&apos;s rounds in a file, use &quot;Save text&quot;.</source>
        <translation>Odabrani retci čine više od %1 teksta, više nego što se odjednom može kopirati, pa ništa nije kopirano. Da biste kola sustava sačuvali u datoteci, upotrijebite „Save text”.</translation>
    </message>
</context>
<context>
    <name>LegacyAccessFile</name>
    <message>
        <source>The file &quot;%1&quot; cannot be read as an Access database.</source>
        <translation>Datoteka „%1” ne može se pročitati kao baza podataka Access.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has no table Zreb.</source>
        <translation>Datoteka „%1” nema tablicu Zreb.</translation>
    </message>
    <message>
        <source>The table Zreb of the file &quot;%1&quot; cannot be read.</source>
        <translation>Tablica Zreb datoteke „%1” ne može se pročitati.</translation>
    </message>
    <message>
        <source>The table Zreb of the file &quot;%1&quot; has no field %2.</source>
        <translation>Tablica Zreb datoteke „%1” nema polje %2.</translation>
    </message>
    <message>
        <source>The field %1 of the table Zreb in the file &quot;%2&quot; holds neither whole numbers nor short text.</source>
        <translation>Polje %1 tablice Zreb u datoteci „%2” ne sadrži ni cijele brojeve ni kratak tekst.</translation>
    </message>
    <message>
        <source>The field %1 of the table Zreb in the file &quot;%2&quot; cannot be read.</source>
        <translation>Polje %1 tablice Zreb u datoteci „%2” ne može se pročitati.</translation>
    </message>
    <message>
        <source>The old database file is not open.</source>
        <translation>Stara datoteka baze podataka nije otvorena.</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n rows of the table Zreb in the file &quot;%3&quot; could be read; the file may be damaged.</source>
        <translation>
            <numerusform>Pročitano je samo %1 od %n retka tablice Zreb u datoteci „%3”; datoteka je možda oštećena.</numerusform>
            <numerusform>Pročitano je samo %1 od %n retka tablice Zreb u datoteci „%3”; datoteka je možda oštećena.</numerusform>
            <numerusform>Pročitano je samo %1 od %n redaka tablice Zreb u datoteci „%3”; datoteka je možda oštećena.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>The file &quot;%1&quot; could not be removed: %2.</source>
        <translation>Datoteka „%1” nije se mogla ukloniti: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written to the disk: %2.</source>
        <translation>„%1” nije se moglo zapisati na disk: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: %2.</source>
        <translation>Datoteka „%1” nije se mogla pročitati: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be made: %2.</source>
        <translation>Datoteka „%1” nije se mogla izraditi: %2.</translation>
    </message>
    <message>
        <source>The original could not be copied to &quot;%1&quot;: %2.</source>
        <translation>Izvornik se nije mogao kopirati u „%1”: %2.</translation>
    </message>
    <message>
        <source>Every name from &quot;%1&quot; to &quot;%2&quot; is taken in the folder &quot;%3&quot;.</source>
        <translation>U mapi „%3” zauzet je svaki naziv od „%1” do „%2”.</translation>
    </message>
    <message>
        <source>Row %1 of the table Zreb (%2)</source>
        <translation>Redak %1 tablice Zreb (%2)</translation>
    </message>
    <message>
        <source>%1 has no %2.</source>
        <translation>%1 nema %2.</translation>
    </message>
    <message>
        <source>%1 has a %2 that is not a whole number from -32768 to 32767.</source>
        <translation>%1 ima %2 koji nije cijeli broj od -32768 do 32767.</translation>
    </message>
    <message>
        <source>The new store &quot;%1&quot; could not be written: %2</source>
        <translation>Nova baza „%1” nije se mogla zapisati: %2</translation>
    </message>
    <message>
        <source>The new store could not be made: %1.</source>
        <translation>Nova baza nije se mogla izraditi: %1.</translation>
    </message>
    <message>
        <source>The new store could not take the place of &quot;%1&quot;: %2.</source>
        <translation>Nova baza nije mogla zauzeti mjesto datoteke „%1”: %2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed while it was being converted, so it was not replaced.</source>
        <translation>Datoteka „%1” promijenila se tijekom pretvorbe pa nije zamijenjena.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not in this program&apos;s format, so the stored systems cannot be used.</source>
        <translation>Datoteka baze podataka „%1” nije u formatu ovog programa pa se spremljeni sustavi ne mogu upotrijebiti.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is in the Access format of the old program. Convert it into this program&apos;s format now?

The original file is kept, renamed to &quot;%2&quot;.</source>
        <translation>Datoteka baze podataka „%1” u formatu je Access starog programa. Pretvoriti je sada u format ovog programa?

Izvorna datoteka se čuva, preimenovana u „%2”.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was not converted and is left as it was.

%2</source>
        <translation>Datoteka baze podataka „%1” nije pretvorena i ostavljena je kakva je bila.

%2</translation>
    </message>
    <message>
        <source>Another copy of the program has converted the database file &quot;%1&quot; meanwhile; its new store is used.</source>
        <translation>Drugi primjerak programa u međuvremenu je pretvorio datoteku baze podataka „%1”; upotrebljava se njezina nova baza.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was converted. The original is kept as &quot;%2&quot;.</source>
        <translation>Datoteka baze podataka „%1” je pretvorena. Izvornik je sačuvan kao „%2”.</translation>
    </message>
</context>
<context>
    <name>LegacyReader</name>
    <message>
        <source>usage: roundrobin-legacy-reader &lt;Access-format file&gt;
</source>
        <translation>Uporaba: roundrobin-legacy-reader &lt;datoteka u formatu Access&gt;
</translation>
    </message>
</context>
<context>
    <name>LegacyReaderProcess</name>
    <message>
        <source>The reader of old database files &quot;%1&quot; could not be started: %2.</source>
        <translation>Čitač starih datoteka baze podataka „%1” nije se mogao pokrenuti: %2.</translation>
    </message>
    <message>
        <source>The old database file is not open.</source>
        <translation>Stara datoteka baze podataka nije otvorena.</translation>
    </message>
    <message>
        <source>The reading of the file &quot;%1&quot; was stopped.</source>
        <translation>Čitanje datoteke „%1” je zaustavljeno.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read; it may be damaged.</source>
        <translation>Datoteka „%1” nije se mogla pročitati; možda je oštećena.</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Ispiši…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Spremi kao PDF…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Spremi kao CSV…</translation>
    </message>
    <message>
        <source>Competitors…</source>
        <translation>Natjecatelji…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>About Round Robin…</source>
        <translation>O programu Round Robin…</translation>
    </message>
    <message>
        <source>Save as calendar…</source>
        <translation>Spremi kao kalendar…</translation>
    </message>
    <message>
        <source>Results…</source>
        <translation>Rezultati…</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Rounds on paper…</source>
        <translation>Kola na papiru…</translation>
    </message>
</context>
<context>
    <name>NamesFile</name>
    <message>
        <source>it is larger than any list of competitors this program keeps</source>
        <translation>veća je od bilo kojeg popisa natjecatelja koji ovaj program čuva</translation>
    </message>
    <message>
        <source>it is not a list of competitors</source>
        <translation>nije popis natjecatelja</translation>
    </message>
    <message>
        <source>it is not a list of competitors kept by this program</source>
        <translation>nije popis natjecatelja koji čuva ovaj program</translation>
    </message>
    <message>
        <source>line %1 has more than %2 marks on one letter</source>
        <translation>redak %1 ima više od %2 dijakritička znaka na jednom slovu</translation>
    </message>
    <message>
        <source>line %1 is longer than %2 characters</source>
        <translation>redak %1 dulji je od %2 znakova</translation>
    </message>
    <message numerus="yes">
        <source>it holds %n names, more than %2</source>
        <translation>
            <numerusform>sadrži %n ime, više od %2</numerusform>
            <numerusform>sadrži %n imena, više od %2</numerusform>
            <numerusform>sadrži %n imena, više od %2</numerusform>
        </translation>
    </message>
    <message>
        <source>it has no line &quot;Names:&quot;</source>
        <translation>nema redak „Names:”</translation>
    </message>
    <message>
        <source>The competitors&apos; names in &quot;%1&quot; could not be read: %2.</source>
        <translation>Imena natjecatelja u „%1” nisu se mogla pročitati: %2.</translation>
    </message>
    <message>
        <source>The competitors&apos; names were not kept in &quot;%1&quot;: %2.</source>
        <translation>Imena natjecatelja nisu spremljena u „%1”: %2.</translation>
    </message>
    <message>
        <source>line %1 is not a setting of the tournament as this program keeps it</source>
        <translation>redak %1 nije postavka turnira kakvu ovaj program sprema</translation>
    </message>
    <message>
        <source>line %1 repeats the setting &quot;%2&quot;</source>
        <translation>redak %1 ponavlja postavku „%2”</translation>
    </message>
    <message>
        <source>it gives a draw more points than a win</source>
        <translation>daje remiju više bodova nego pobjedi</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a folder</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>imenovana cijev</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>utičnica</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>uređaj</translation>
    </message>
    <message>
        <source>a file of an unusual kind</source>
        <translation>datoteka neobične vrste</translation>
    </message>
    <message>
        <source>it cannot be looked at: %1</source>
        <translation>ne može se pregledati: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the program follows no link: it reads and writes only files of its own. Put the file itself in its place, or remove the link</source>
        <translation>to je simbolička poveznica, a program ne slijedi poveznice: čita i piše samo vlastite datoteke. Stavite samu datoteku na njezino mjesto ili uklonite poveznicu</translation>
    </message>
    <message>
        <source>it is %1, not a regular file. Move it away</source>
        <translation>to je %1, a ne obična datoteka. Premjestite je</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>The PDF file &quot;%1&quot; was not written: %2.</source>
        <translation>PDF datoteka „%1” nije zapisana: %2.</translation>
    </message>
    <message>
        <source>a font of the pages could not be embedded</source>
        <translation>font stranica nije se mogao ugraditi</translation>
    </message>
</context>
<context>
    <name>PlanEntry</name>
    <message>
        <source>The date of round %1 is before the first round&apos;s.</source>
        <translation>Datum kola %1 je prije datuma prvog kola.</translation>
    </message>
    <message>
        <source>The date of round %1 is before that of round %2.</source>
        <translation>Datum kola %1 je prije datuma kola %2.</translation>
    </message>
    <message>
        <source>The cycles must be 1 or 2.</source>
        <translation>Ciklusa mora biti 1 ili 2.</translation>
    </message>
    <message>
        <source>The days between rounds must be from 1 to %1.</source>
        <translation>Dana između kola mora biti od 1 do %1.</translation>
    </message>
    <message>
        <source>The first round&apos;s date &quot;%1&quot; is not a date such as 2027-04-03.</source>
        <translation>Datum prvog kola „%1” nije datum poput 2027-04-03.</translation>
    </message>
    <message>
        <source>The start time &quot;%1&quot; is not a time such as 18:30.</source>
        <translation>Vrijeme početka „%1” nije vrijeme poput 18:30.</translation>
    </message>
    <message>
        <source>The round dates list %1 rounds; a schedule has at most %2.</source>
        <translation>Datumi kola navode %1 kola; raspored ima najviše %2.</translation>
    </message>
    <message>
        <source>The date of round %1, &quot;%2&quot;, is not a date such as 2027-04-03.</source>
        <translation>Datum kola %1, „%2”, nije datum poput 2027-04-03.</translation>
    </message>
    <message>
        <source>The venue is longer than %1 characters.</source>
        <translation>Mjesto je dulje od %1 znakova.</translation>
    </message>
    <message>
        <source>The venue has more than %1 marks on one letter.</source>
        <translation>Mjesto ima više od %1 dijakritičkih znakova na jednom slovu.</translation>
    </message>
</context>
<context>
    <name>PrintedWords</name>
    <message>
        <source>Board</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bijeli</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Crni</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>%1. kolo</translation>
    </message>
    <message>
        <source>Round %1 (continued)</source>
        <translation>%1. kolo (nastavak)</translation>
    </message>
    <message>
        <source>Round-robin schedule for %1 competitors</source>
        <translation>Raspored turnira svatko sa svakim za %1 natjecatelja</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>stranica %1 od %2</translation>
    </message>
    <message>
        <source>Bye: %1</source>
        <translation>Slobodan: %1</translation>
    </message>
    <message>
        <source>Round %1, %2</source>
        <translation>Kolo %1, %2</translation>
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
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Poredak</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Mjesto</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Bodovi</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partije</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>is the program&apos;s database, which keeps the stored systems</source>
        <translation>je baza podataka programa, koja čuva spremljene sustave</translation>
    </message>
    <message>
        <source>is a name the program builds its database under</source>
        <translation>je naziv pod kojim program izrađuje svoju bazu podataka</translation>
    </message>
    <message>
        <source>is a file the database engine keeps beside the program&apos;s database</source>
        <translation>je datoteka koju pogon baze podataka drži uz bazu podataka programa</translation>
    </message>
    <message>
        <source>keeps the competitors&apos; names</source>
        <translation>čuva imena natjecatelja</translation>
    </message>
    <message>
        <source>is a name the program builds the competitors&apos; names under</source>
        <translation>je naziv pod kojim program izrađuje imena natjecatelja</translation>
    </message>
    <message>
        <source>is the program itself</source>
        <translation>je sam program</translation>
    </message>
    <message>
        <source>is the program&apos;s reader of old database files</source>
        <translation>je programov čitač starih datoteka baze podataka</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2, so nothing was saved there. Choose another name or folder.</source>
        <translation>„%1” %2 pa ondje ništa nije spremljeno. Odaberite drugi naziv ili mapu.</translation>
    </message>
    <message>
        <source>is the program&apos;s note of the files it is building</source>
        <translation>je programova bilješka o datotekama koje upravo izrađuje</translation>
    </message>
    <message>
        <source>keeps the tournament&apos;s results</source>
        <translation>čuva rezultate turnira</translation>
    </message>
    <message>
        <source>is a name the program builds the tournament&apos;s results under</source>
        <translation>je naziv pod kojim program izrađuje rezultate turnira</translation>
    </message>
</context>
<context>
    <name>PropertyStore</name>
    <message>
        <source>&quot;True&quot;, &quot;False&quot; or a number</source>
        <translation>„True”, „False” ili broj</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>cijeli broj od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>broj</translation>
    </message>
    <message>
        <source>a value of type %1</source>
        <translation>vrijednost vrste %1</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is not %3; it keeps its default %4.</source>
        <translation>Postavka „%1” sadrži „%2”, što nije %3; zadržava svoju zadanu vrijednost %4.</translation>
    </message>
    <message>
        <source>Line %1 of the description is not a &quot;name = value&quot; line: &quot;%2&quot;.</source>
        <translation>Redak %1 opisa nije redak oblika „naziv = vrijednost”: „%2”.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; is given more than once; line %2 is used.</source>
        <translation>Postavka „%1” navedena je više puta; upotrebljava se redak %2.</translation>
    </message>
    <message>
        <source>The description &quot;%1&quot; cannot be read: %2.</source>
        <translation>Opis „%1” ne može se pročitati: %2.</translation>
    </message>
    <message>
        <source>The description &quot;%1&quot; cannot be written: %2.</source>
        <translation>Opis „%1” ne može se zapisati: %2.</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print preview</source>
        <translation>Pretpregled ispisa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Birači zapisa</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>the existing file is not writable</source>
        <translation>postojeća datoteka nije zapisiva</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>datoteka nije otvorena</translation>
    </message>
</context>
<context>
    <name>ResultChange</name>
    <message>
        <source>round %1, board %2: %3</source>
        <translation>kolo %1, ploča %2: %3</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>no result</source>
        <translation>bez rezultata</translation>
    </message>
    <message>
        <source>white wins</source>
        <translation>bijeli pobjeđuje</translation>
    </message>
    <message>
        <source>black wins</source>
        <translation>crni pobjeđuje</translation>
    </message>
    <message>
        <source>draw</source>
        <translation>remi</translation>
    </message>
    <message>
        <source>white wins by forfeit</source>
        <translation>bijeli pobjeđuje bez borbe</translation>
    </message>
    <message>
        <source>black wins by forfeit</source>
        <translation>crni pobjeđuje bez borbe</translation>
    </message>
    <message>
        <source>both forfeit</source>
        <translation>oba nisu nastupila</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Pobjede</translation>
    </message>
    <message>
        <source>DE</source>
        <translation>MS</translation>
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
        <translation>Datoteka rezultata „%1” ne upotrebljava se: %2.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be opened: %2</source>
        <translation>Datoteka rezultata „%1” nije se mogla otvoriti: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is not used: it is not a regular file.</source>
        <translation>Datoteka rezultata „%1” ne upotrebljava se: nije obična datoteka.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be written: %2</source>
        <translation>Datoteka rezultata „%1” nije se mogla zapisati: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be read: %2</source>
        <translation>Datoteka rezultata „%1” nije se mogla pročitati: %2</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>skraćena je</translation>
    </message>
    <message>
        <source>its head does not match its checksum</source>
        <translation>njezino zaglavlje ne odgovara svojem kontrolnom zbroju</translation>
    </message>
    <message>
        <source>it is of a kind this version of the program does not read</source>
        <translation>vrste je koju ova inačica programa ne čita</translation>
    </message>
    <message>
        <source>it names no schedule of this program</source>
        <translation>ne navodi nijedan raspored ovog programa</translation>
    </message>
    <message>
        <source>it is larger than the results of its schedule take</source>
        <translation>veća je nego što zauzimaju rezultati njezina rasporeda</translation>
    </message>
    <message>
        <source>its results do not match their checksum</source>
        <translation>njezini rezultati ne odgovaraju svojem kontrolnom zbroju</translation>
    </message>
    <message>
        <source>it holds a result of no kind this program knows</source>
        <translation>sadrži rezultat vrste koju ovaj program ne poznaje</translation>
    </message>
    <message>
        <source>a result kept after it was last written whole does not match its checksum</source>
        <translation>rezultat sačuvan nakon posljednjeg cjelovitog zapisivanja ne odgovara svojem kontrolnom zbroju</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be read, and could not be set aside: %2</source>
        <translation>Datoteka rezultata „%1” nije se mogla pročitati ni odložiti: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a results file of this program. It is kept as it was, set aside as &quot;%2&quot;, and the results of this schedule start empty.</source>
        <translation>„%1” nije datoteka rezultata ovog programa. Ostaje kakva je bila, odložena kao „%2”, a rezultati ovog rasporeda počinju prazni.</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is damaged: %2. It is kept as it was, set aside as &quot;%3&quot;, and the results of this schedule start empty.</source>
        <translation>Datoteka rezultata „%1” je oštećena: %2. Ostaje kakva je bila, odložena kao „%3”, a rezultati ovog rasporeda počinju prazni.</translation>
    </message>
    <message numerus="yes">
        <source>%n results were typed for this schedule. Keep them aside and start a new one?</source>
        <translation>
            <numerusform>Za ovaj raspored unesen je %n rezultat. Odložiti ga i započeti novi?</numerusform>
            <numerusform>Za ovaj raspored unesena su %n rezultata. Odložiti ih i započeti novi?</numerusform>
            <numerusform>Za ovaj raspored uneseno je %n rezultata. Odložiti ih i započeti novi?</numerusform>
        </translation>
    </message>
    <message>
        <source>The results in &quot;%1&quot; could not be kept aside: %2</source>
        <translation>Rezultati u „%1” nisu se mogli odložiti: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; is not open for this schedule.</source>
        <translation>Datoteka rezultata „%1” nije otvorena za ovaj raspored.</translation>
    </message>
    <message>
        <source>The result could not be kept: &quot;%1&quot; was moved or replaced by another program.</source>
        <translation>Rezultat se nije mogao sačuvati: drugi je program premjestio ili zamijenio „%1”.</translation>
    </message>
    <message>
        <source>The result could not be kept in &quot;%1&quot;: %2</source>
        <translation>Rezultat se nije mogao sačuvati u „%1”: %2</translation>
    </message>
    <message>
        <source>The results file &quot;%1&quot; could not be opened again: %2</source>
        <translation>Datoteka rezultata „%1” nije se mogla ponovno otvoriti: %2</translation>
    </message>
</context>
<context>
    <name>ResultsWindow</name>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Results: %1</source>
        <translation>Rezultati: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>&amp;Round</source>
        <translation>&amp;Kolo</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Kolo</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>of %1, %2 cycles</source>
        <translation>od %1, %2 ciklusa</translation>
    </message>
    <message>
        <source>Games of the round</source>
        <translation>Partije kola</translation>
    </message>
    <message>
        <source>1 white wins, 0 black wins, = a draw, + and - a win by forfeit, x both forfeit, Delete clears; Page Up and Page Down turn the round</source>
        <translation>1 bijeli pobjeđuje, 0 crni pobjeđuje, = remi, + i - pobjeda bez borbe, x oba nisu nastupila, Delete briše; Page Up i Page Down mijenjaju kolo</translation>
    </message>
    <message>
        <source>Type 1, 0, = (or 5, ½), +, −, x; Delete clears. Page Up/Down: round. Ctrl+Z: undo.</source>
        <translation>Upišite 1, 0, = (ili 5, ½), +, −, x; Delete briše. Page Up/Down: kolo. Ctrl+Z: poništi.</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Poredak</translation>
    </message>
    <message>
        <source>Tie-breaks, in order</source>
        <translation>Dodatni kriteriji, redom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Bodovi</translation>
    </message>
    <message>
        <source>Points for a win</source>
        <translation>Bodovi za pobjedu</translation>
    </message>
    <message>
        <source>Points for a draw</source>
        <translation>Bodovi za remi</translation>
    </message>
    <message>
        <source>&amp;Win</source>
        <translation>&amp;Pobjeda</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>R&amp;emi</translation>
    </message>
    <message>
        <source>Save as &amp;TRF…</source>
        <translation>Spremi kao &amp;TRF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Spremi kao &amp;CSV…</translation>
    </message>
    <message>
        <source>Standings (counting…)</source>
        <translation>Poredak (računa se…)</translation>
    </message>
    <message>
        <source>A draw cannot bring more points than a win.</source>
        <translation>Remi ne može donijeti više bodova od pobjede.</translation>
    </message>
</context>
<context>
    <name>RoundChoice</name>
    <message>
        <source>all</source>
        <translation>sva</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a choice of rounds: type a round (&quot;3&quot;), two rounds joined by a dash (&quot;3-5&quot;) or &quot;all&quot;.</source>
        <translation>„%1” nije izbor kola: upišite kolo („3”), dva kola spojena crticom („3-5”) ili „sva”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds round 0: the rounds are numbered from 1.</source>
        <translation>„%1” sadrži kolo 0: kola su numerirana od 1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; runs backwards: the first round must come before the last.</source>
        <translation>„%1” ide unatrag: prvo kolo mora doći prije zadnjeg.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; goes past the last round of this schedule, round %2.</source>
        <translation>„%1” ide preko zadnjeg kola ovog rasporeda, kola %2.</translation>
    </message>
</context>
<context>
    <name>RoundChoiceDialog</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Rounds on paper</source>
        <translation>Kola na papiru</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>A round (3), two rounds joined by a dash (3-5) or all, of rounds 1 to %1. The crosstable comes with all rounds.</source>
        <translation>Jedno kolo (3), dva kola spojena crticom (3-5) ili sva, od kola 1 do %1. Križna tablica dolazi samo sa svim kolima.</translation>
    </message>
    <message>
        <source>&amp;Rounds</source>
        <translation>&amp;Kola</translation>
    </message>
    <message>
        <source>&amp;One round a page, in large type, for a noticeboard</source>
        <translation>&amp;Jedno kolo po stranici, velikim slovima, za oglasnu ploču</translation>
    </message>
    <message>
        <source>One round a page, in large type, for a noticeboard</source>
        <translation>Jedno kolo po stranici, velikim slovima, za oglasnu ploču</translation>
    </message>
</context>
<context>
    <name>RoundGames</name>
    <message>
        <source>Round %1 holds the game &quot;%2-%3&quot;, whose competitor numbers are not both whole numbers.</source>
        <translation>%1. kolo sadrži partiju „%2-%3”, čiji brojevi natjecatelja nisu oba cijeli brojevi.</translation>
    </message>
    <message>
        <source>Round %1 holds a game that cannot be cut out of its line: competitor numbers have at most three digits.</source>
        <translation>%1. kolo sadrži partiju koja se ne može izdvojiti iz svojeg retka: brojevi natjecatelja imaju najviše tri znamenke.</translation>
    </message>
</context>
<context>
    <name>RoundGamesModel</name>
    <message>
        <source>%1 sits out this round</source>
        <translation>%1 je slobodan u ovom kolu</translation>
    </message>
    <message>
        <source>bye</source>
        <translation>slobodan</translation>
    </message>
    <message>
        <source>Board %1, %2 against %3, %4</source>
        <translation>Ploča %1, %2 protiv %3, %4</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bijeli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Crni</translation>
    </message>
</context>
<context>
    <name>RoundRobin</name>
    <message>
        <source>Number of competitors</source>
        <translation>Broj natjecatelja</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>The number of competitors must be a whole number from 1 to %1.</source>
        <translation>Broj natjecatelja mora biti cijeli broj od 1 do %1.</translation>
    </message>
</context>
<context>
    <name>RoundsOnPaper</name>
    <message>
        <source>Printing %1 …</source>
        <translation>Ispisuje se %1 …</translation>
    </message>
    <message>
        <source>The schedule was not printed: %1.</source>
        <translation>Raspored nije ispisan: %1.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Spremi kao PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>Sprema se %1 …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spremi kao CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <source>There is no schedule in this list yet.</source>
        <translation>U ovom popisu još nema rasporeda.</translation>
    </message>
    <message>
        <source>The rounds have no dates yet, so there is nothing to put in a calendar. Set the dates of the rounds in &quot;Competitors…&quot;.</source>
        <translation>Kola još nemaju datume, pa nema ničega za kalendar. Postavite datume kola u „Natjecatelji…”.</translation>
    </message>
    <message>
        <source>Save as calendar</source>
        <translation>Spremi kao kalendar</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Datoteke kalendara (*.ics)</translation>
    </message>
    <message numerus="yes">
        <source>The names are for %n competitors; this schedule is for %1.</source>
        <translation>
            <numerusform>Imena su za %n natjecatelja; ovaj raspored je za %1.</numerusform>
            <numerusform>Imena su za %n natjecatelja; ovaj raspored je za %1.</numerusform>
            <numerusform>Imena su za %n natjecatelja; ovaj raspored je za %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print with numbers only</source>
        <translation>Ispiši samo s brojevima</translation>
    </message>
    <message>
        <source>Make the schedule for %1</source>
        <translation>Napravi raspored za %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>The rounds chosen for paper, %1, go past the last round of this schedule, round %2: choose them again with &quot;Rounds on paper…&quot;.</source>
        <translation>Kola odabrana za papir, %1, idu preko zadnjeg kola ovog rasporeda, kola %2: odaberite ih ponovno naredbom „Kola na papiru…”.</translation>
    </message>
</context>
<context>
    <name>ScheduleDocument</name>
    <message>
        <source>the page is too small for the tables of the rounds</source>
        <translation>stranica je premala za tablice kola</translation>
    </message>
    <message>
        <source>the pages could not be started</source>
        <translation>stranice se nisu mogle započeti</translation>
    </message>
    <message>
        <source>no font with digits was found</source>
        <translation>nije pronađen font sa znamenkama</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>nova se stranica nije mogla započeti</translation>
    </message>
</context>
<context>
    <name>StandingsCsv</name>
    <message>
        <source>The standings were not written to &quot;%1&quot;: %2.</source>
        <translation>Poredak nije zapisan u „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>StandingsFiles</name>
    <message>
        <source>Save as TRF</source>
        <translation>Spremi kao TRF</translation>
    </message>
    <message>
        <source>Tournament report files (*.trf)</source>
        <translation>Datoteke izvještaja turnira (*.trf)</translation>
    </message>
    <message>
        <source>Saving %1 …</source>
        <translation>Spremanje %1 …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spremi kao CSV</translation>
    </message>
    <message>
        <source> standings</source>
        <translation> poredak</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
</context>
<context>
    <name>StandingsModel</name>
    <message>
        <source>Place %1, %2, %3 points, %4 games</source>
        <translation>Mjesto %1, %2, %3 bodova, %4 partija</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Mjesto</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Bodovi</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partije</translation>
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
        <translation>broj pobjeda</translation>
    </message>
    <message>
        <source>direct encounter</source>
        <translation>međusobni susret</translation>
    </message>
</context>
<context>
    <name>StoreConnection</name>
    <message>
        <source>The database engine could not make a connection.</source>
        <translation>Pogon baze podataka nije mogao uspostaviti vezu.</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>the database engine has no file layer</source>
        <translation>pogon baze podataka nema datotečni sloj</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nije se mogla pročitati</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database this program can read (it may be an old Access-format file). It has been left as it is; move it away to start with a new, empty database.</source>
        <translation>Datoteka „%1” nije baza podataka koju ovaj program može pročitati (možda je stara datoteka u formatu Access). Ostavljena je kakva jest; premjestite je kako biste započeli s novom, praznom bazom podataka.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has no table Zreb with the fields Kolo, Bijeli, Crni and System. It has been left as it is.</source>
        <translation>Baza podataka „%1” nema tablicu Zreb s poljima Kolo, Bijeli, Crni i System. Ostavljena je kakva jest.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; has a table Zreb with a field named rowid, which this program&apos;s store never has: its rows could not be told apart. It has been left as it is.</source>
        <translation>Baza podataka „%1” ima tablicu Zreb s poljem rowid, kakvo baza ovog programa nikad nema: njezini se retci ne mogu razlikovati. Ostavljena je kakva jest.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be read: %2</source>
        <translation>Datoteka baze podataka „%1” nije se mogla pročitati: %2</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be created: %2</source>
        <translation>Datoteka baze podataka „%1” nije se mogla izraditi: %2</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not used: %2.</source>
        <translation>Datoteka baze podataka „%1” ne upotrebljava se: %2.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is not used, because of &quot;%2&quot; beside it: %3.</source>
        <translation>Datoteka baze podataka „%1” ne upotrebljava se zbog „%2” pokraj nje: %3.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; is missing, but &quot;%2&quot; is left over from it. Move that file away to start with a new, empty database.</source>
        <translation>Datoteka baze podataka „%1” nedostaje, ali od nje je ostala „%2”. Premjestite tu datoteku kako biste započeli s novom, praznom bazom podataka.</translation>
    </message>
    <message>
        <source>it could not be switched to write-ahead logging.</source>
        <translation>nije se mogla prebaciti na zapisivanje unaprijed (write-ahead logging).</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; could not be opened: %2</source>
        <translation>Datoteka baze podataka „%1” nije se mogla otvoriti: %2</translation>
    </message>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be counted: %2 The grid shows them all the same, only more slowly.</source>
        <translation>Spremljeni retci datoteke „%1” nisu se mogli prebrojiti: %2 Tablica ih ipak prikazuje, samo sporije.</translation>
    </message>
</context>
<context>
    <name>SystemProblem</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je pun.</translation>
    </message>
</context>
<context>
    <name>TextExport</name>
    <message>
        <source>The text file &quot;%1&quot; was not written: %2.</source>
        <translation>Tekstna datoteka „%1” nije zapisana: %2.</translation>
    </message>
</context>
<context>
    <name>TieBreakChooser</name>
    <message>
        <source>Up</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <source>Tie-breaks in the order applied</source>
        <translation>Dodatni kriteriji redom kojim se primjenjuju</translation>
    </message>
    <message>
        <source>Move the tie-break up</source>
        <translation>Pomakni kriterij gore</translation>
    </message>
    <message>
        <source>Move the tie-break down</source>
        <translation>Pomakni kriterij dolje</translation>
    </message>
</context>
<context>
    <name>TournamentCalendar</name>
    <message>
        <source>Board %1: %2 – %3</source>
        <translation>Ploča %1: %2 – %3</translation>
    </message>
    <message>
        <source>Bye: %1</source>
        <translation>Slobodan: %1</translation>
    </message>
</context>
<context>
    <name>TournamentResults</name>
    <message>
        <source>There is no schedule in this list yet.</source>
        <translation>U ovom popisu još nema rasporeda.</translation>
    </message>
</context>
<context>
    <name>TrfExport</name>
    <message>
        <source>The tournament report file &quot;%1&quot; was not written: %2.</source>
        <translation>Datoteka izvještaja o turniru „%1” nije zapisana: %2.</translation>
    </message>
</context>
<context>
    <name>WriteProblem</name>
    <message>
        <source>only part of it could be written; the disk may be full, or the file-size limit reached</source>
        <translation>samo se dio mogao zapisati; disk je možda pun ili je dosegnuta granica veličine datoteke</translation>
    </message>
</context>
<context>
    <name>ZrebGridModel</name>
    <message>
        <source>A cell of %1 cannot be left empty: it takes a whole number from -32768 to 32767. The row keeps its values.</source>
        <translation>Ćelija stupca %1 ne smije ostati prazna: prima cijeli broj od -32768 do 32767. Redak zadržava svoje vrijednosti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from -32768 to 32767, so it cannot be stored as %2. The row keeps its values.</source>
        <translation>„%1” nije cijeli broj od -32768 do 32767 pa se ne može spremiti u stupac %2. Redak zadržava svoje vrijednosti.</translation>
    </message>
    <message>
        <source>The value of %1 in this row is too long to edit here, so the row cannot be changed in the grid. The row keeps its values.</source>
        <translation>Vrijednost stupca %1 u ovom retku predugačka je za uređivanje ovdje pa se redak ne može promijeniti u tablici. Redak zadržava svoje vrijednosti.</translation>
    </message>
    <message>
        <source>The row could not be read from the database &quot;%1&quot;, so the change was not stored.</source>
        <translation>Redak se nije mogao pročitati iz baze podataka „%1” pa promjena nije spremljena.</translation>
    </message>
</context>
<context>
    <name>ZrebRowReader</name>
    <message>
        <source>the database is not open.</source>
        <translation>baza podataka nije otvorena.</translation>
    </message>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be read: %2</source>
        <translation>Spremljeni retci datoteke „%1” nisu se mogli pročitati: %2</translation>
    </message>
</context>
<context>
    <name>ZrebTable</name>
    <message>
        <source>The stored rows of &quot;%1&quot; could not be read: %2</source>
        <translation>Spremljeni retci datoteke „%1” nisu se mogli pročitati: %2</translation>
    </message>
    <message>
        <source>the database is not open.</source>
        <translation>baza podataka nije otvorena.</translation>
    </message>
    <message>
        <source>The change was not stored: no database is open.</source>
        <translation>Promjena nije spremljena: nijedna baza podataka nije otvorena.</translation>
    </message>
</context>
</TS>
