<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Currencies</name>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>US dollar</source>
        <translation>US-Dollar</translation>
    </message>
    <message>
        <source>Japanese yen</source>
        <translation>Japanischer Yen</translation>
    </message>
    <message>
        <source>Czech koruna</source>
        <translation>Tschechische Krone</translation>
    </message>
    <message>
        <source>Danish krone</source>
        <translation>Dänische Krone</translation>
    </message>
    <message>
        <source>Pound sterling</source>
        <translation>Pfund Sterling</translation>
    </message>
    <message>
        <source>Hungarian forint</source>
        <translation>Ungarischer Forint</translation>
    </message>
    <message>
        <source>Polish zloty</source>
        <translation>Polnischer Złoty</translation>
    </message>
    <message>
        <source>Romanian leu</source>
        <translation>Rumänischer Leu</translation>
    </message>
    <message>
        <source>Swedish krona</source>
        <translation>Schwedische Krone</translation>
    </message>
    <message>
        <source>Swiss franc</source>
        <translation>Schweizer Franken</translation>
    </message>
    <message>
        <source>Icelandic krona</source>
        <translation>Isländische Krone</translation>
    </message>
    <message>
        <source>Norwegian krone</source>
        <translation>Norwegische Krone</translation>
    </message>
    <message>
        <source>Turkish lira</source>
        <translation>Türkische Lira</translation>
    </message>
    <message>
        <source>Australian dollar</source>
        <translation>Australischer Dollar</translation>
    </message>
    <message>
        <source>Brazilian real</source>
        <translation>Brasilianischer Real</translation>
    </message>
    <message>
        <source>Canadian dollar</source>
        <translation>Kanadischer Dollar</translation>
    </message>
    <message>
        <source>Chinese yuan renminbi</source>
        <translation>Chinesischer Renminbi Yuan</translation>
    </message>
    <message>
        <source>Hong Kong dollar</source>
        <translation>Hongkong-Dollar</translation>
    </message>
    <message>
        <source>Indonesian rupiah</source>
        <translation>Indonesische Rupiah</translation>
    </message>
    <message>
        <source>Israeli shekel</source>
        <translation>Israelischer Schekel</translation>
    </message>
    <message>
        <source>Indian rupee</source>
        <translation>Indische Rupie</translation>
    </message>
    <message>
        <source>South Korean won</source>
        <translation>Südkoreanischer Won</translation>
    </message>
    <message>
        <source>Mexican peso</source>
        <translation>Mexikanischer Peso</translation>
    </message>
    <message>
        <source>Malaysian ringgit</source>
        <translation>Malaysischer Ringgit</translation>
    </message>
    <message>
        <source>New Zealand dollar</source>
        <translation>Neuseeland-Dollar</translation>
    </message>
    <message>
        <source>Philippine peso</source>
        <translation>Philippinischer Peso</translation>
    </message>
    <message>
        <source>Singapore dollar</source>
        <translation>Singapur-Dollar</translation>
    </message>
    <message>
        <source>Thai baht</source>
        <translation>Thailändischer Baht</translation>
    </message>
    <message>
        <source>South African rand</source>
        <translation>Südafrikanischer Rand</translation>
    </message>
    <message>
        <source>Bulgarian lev</source>
        <translation>Bulgarischer Lew</translation>
    </message>
    <message>
        <source>Croatian kuna</source>
        <translation>Kroatische Kuna</translation>
    </message>
    <message>
        <source>Russian rouble</source>
        <translation>Russischer Rubel</translation>
    </message>
    <message>
        <source>Cyprus pound</source>
        <translation>Zypern-Pfund</translation>
    </message>
    <message>
        <source>Estonian kroon</source>
        <translation>Estnische Krone</translation>
    </message>
    <message>
        <source>Lithuanian litas</source>
        <translation>Litauischer Litas</translation>
    </message>
    <message>
        <source>Latvian lats</source>
        <translation>Lettischer Lats</translation>
    </message>
    <message>
        <source>Maltese lira</source>
        <translation>Maltesische Lira</translation>
    </message>
    <message>
        <source>Slovenian tolar</source>
        <translation>Slowenischer Tolar</translation>
    </message>
    <message>
        <source>Slovak koruna</source>
        <translation>Slowakische Krone</translation>
    </message>
    <message>
        <source>Romanian leu (old)</source>
        <translation>Rumänischer Leu (alt)</translation>
    </message>
    <message>
        <source>Turkish lira (old)</source>
        <translation>Türkische Lira (alt)</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Exchange</source>
        <translatorcomment>The program&apos;s window title: &quot;Währungsrechner&quot; is the household word; the file stays Exchange.</translatorcomment>
        <translation>Währungsrechner</translation>
    </message>
    <message>
        <source>&amp;Amount</source>
        <translation>&amp;Betrag</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;Swap</source>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;In</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>&amp;Import rates…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Edit rate…</source>
        <translation>Kurs ä&amp;ndern…</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The rates shipped with the program are missing.</source>
        <translation>Die mitgelieferten Kurse fehlen.</translation>
    </message>
    <message>
        <source>The rates shipped with the program are in use.</source>
        <translation>Die mitgelieferten Kurse werden verwendet.</translation>
    </message>
    <message>
        <source>Please import a daily rates file.</source>
        <translation>Bitte importieren Sie eine Tageskursdatei.</translation>
    </message>
    <message>
        <source>it is not a rates file (%1 at byte %2).</source>
        <translation>sie ist keine Kursdatei (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>its date is missing or not a date.</source>
        <translation>ihr Datum fehlt oder ist kein Datum.</translation>
    </message>
    <message>
        <source>it holds no rates.</source>
        <translation>sie enthält keine Kurse.</translation>
    </message>
    <message>
        <source>it names an unknown currency, “%1”.</source>
        <translation>sie nennt eine unbekannte Währung, „%1“.</translation>
    </message>
    <message>
        <source>the rate of %1 is not a positive number.</source>
        <translation>der Kurs von %1 ist keine positive Zahl.</translation>
    </message>
    <message>
        <source>a rate set by hand is not in the table.</source>
        <translation>ein von Hand gesetzter Kurs fehlt in der Tabelle.</translation>
    </message>
    <message>
        <source>it is larger than 1 MB.</source>
        <translation>sie ist größer als 1 MB.</translation>
    </message>
    <message>
        <source>it could not be opened (%1).</source>
        <translation>sie ließ sich nicht öffnen (%1).</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be set aside and will be replaced when the rates are next changed.</source>
        <translation>Sie ließ sich nicht beiseitelegen und wird bei der nächsten Kursänderung ersetzt.</translation>
    </message>
    <message>
        <source>The saved rates in %1 could not be read: %2 %3</source>
        <extracomment>%1 is the file, %2 what is wrong with it, %3 where it went.</extracomment>
        <translation>Die gespeicherten Kurse in %1 ließen sich nicht lesen: %2 %3</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 ließ sich nicht anlegen.</translation>
    </message>
    <message>
        <source>There is no rate for %1. Please import a daily rates file.</source>
        <translation>Für %1 gibt es keinen Kurs. Bitte importieren Sie eine Tageskursdatei.</translation>
    </message>
    <message>
        <source>The rate between %1 and %2 is beyond the number range.</source>
        <translation>Der Kurs zwischen %1 und %2 liegt außerhalb des Zahlenbereichs.</translation>
    </message>
    <message>
        <source>Amount is not a number.</source>
        <translation>Betrag ist keine Zahl.</translation>
    </message>
    <message>
        <source>The converted amount is beyond the number range.</source>
        <translation>Der umgerechnete Betrag liegt außerhalb des Zahlenbereichs.</translation>
    </message>
    <message>
        <source>Rate is not a number.</source>
        <translation>Kurs ist keine Zahl.</translation>
    </message>
    <message>
        <source>Rate must be greater than 0.</source>
        <translation>Kurs muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>No rates: please import a daily rates file.</source>
        <translation>Keine Kurse: Bitte importieren Sie eine Tageskursdatei.</translation>
    </message>
    <message>
        <source>dated after today</source>
        <translation>mit Datum nach heute</translation>
    </message>
    <message>
        <source>published today</source>
        <translation>heute veröffentlicht</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>1 Tag alt</translation>
    </message>
    <message>
        <source>%1 days old</source>
        <translation>%1 Tage alt</translation>
    </message>
    <message>
        <source>Rates of %1 (%2)</source>
        <extracomment>%1 is the rates&apos; date, %2 how old they are.</extracomment>
        <translation>Kurse vom %1 (%2)</translation>
    </message>
    <message>
        <source>; set by hand: %1</source>
        <translation>; von Hand gesetzt: %1</translation>
    </message>
    <message>
        <source>No rates are in use yet.</source>
        <translation>Noch sind keine Kurse in Gebrauch.</translation>
    </message>
    <message>
        <source>The rates in use are those of %1, as shipped with the program.</source>
        <translation>In Gebrauch sind die Kurse vom %1, wie mit dem Programm geliefert.</translation>
    </message>
    <message>
        <source>The rates in use are those of %1, imported from %2.</source>
        <translation>In Gebrauch sind die Kurse vom %1, importiert aus %2.</translation>
    </message>
    <message>
        <source> Set by hand: %1.</source>
        <translation> Von Hand gesetzt: %1.</translation>
    </message>
    <message>
        <source>Exchange converts amounts between currencies with the euro foreign exchange reference rates published by the European Central Bank, through the euro for every pair.</source>
        <translation>Der Währungsrechner rechnet Beträge zwischen Währungen mit den Euro-Referenzkursen der Europäischen Zentralbank um, jedes Paar über den Euro.</translation>
    </message>
    <message>
        <source>Exchange never connects to the network. To bring the rates up to date, save the bank&apos;s daily rates file from www.ecb.europa.eu (eurofxref-daily.xml, or eurofxref.csv from eurofxref.zip) and choose “Import rates…”.

The reference rates are for information: banks and card issuers add their own margins.</source>
        <translation>Der Währungsrechner verbindet sich nie mit dem Netz. Um die Kurse zu aktualisieren, speichern Sie die Tageskursdatei der Bank von www.ecb.europa.eu (eurofxref-daily.xml oder eurofxref.csv aus eurofxref.zip) und wählen „Kurse importieren…“.

Die Referenzkurse dienen der Information: Banken und Kartenanbieter schlagen ihre eigenen Margen auf.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>EUR is the base currency and has no rate of its own.</source>
        <translation>EUR ist die Basiswährung und hat keinen eigenen Kurs.</translation>
    </message>
    <message>
        <source>%1 is not a currency code Exchange knows.</source>
        <translation>%1 ist kein Währungscode, den der Währungsrechner kennt.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 steht zweimal da.</translation>
    </message>
    <message>
        <source>%1 has no rate.</source>
        <translation>%1 hat keinen Kurs.</translation>
    </message>
    <message>
        <source>the rate of %1, %2, is not a number.</source>
        <translation>der Kurs von %1, %2, ist keine Zahl.</translation>
    </message>
    <message>
        <source>the rate of %1 must be greater than 0, not %2.</source>
        <translation>der Kurs von %1 muss größer als 0 sein, nicht %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>the first field must be %1, not %2.</source>
        <translation>das erste Feld muss %1 sein, nicht %2.</translation>
    </message>
    <message>
        <source>no currency codes follow %1.</source>
        <translation>auf %1 folgen keine Währungscodes.</translation>
    </message>
    <message>
        <source>the line of rates is missing.</source>
        <translation>die Zeile mit den Kursen fehlt.</translation>
    </message>
    <message>
        <source>a daily rates file holds one line of rates; this one holds more.</source>
        <translation>eine Tageskursdatei hat eine Zeile mit Kursen; diese hat mehr.</translation>
    </message>
    <message>
        <source>line 1 has %1 fields, this one has %2.</source>
        <translation>Zeile 1 hat %1 Felder, diese hat %2.</translation>
    </message>
    <message>
        <source>%1 is not a date.</source>
        <translation>%1 ist kein Datum.</translation>
    </message>
    <message>
        <source>%1, element %2</source>
        <translation>%1, Element %2</translation>
    </message>
    <message>
        <source>a document type declaration has no place in a rates file.</source>
        <translation>eine Dokumenttyp-Deklaration hat in einer Kursdatei nichts zu suchen.</translation>
    </message>
    <message>
        <source>a rates file begins with gesmes:Envelope.</source>
        <translation>eine Kursdatei beginnt mit gesmes:Envelope.</translation>
    </message>
    <message>
        <source>a second day of rates (%1); a daily rates file holds one day.</source>
        <translation>ein zweiter Kurstag (%1); eine Tageskursdatei enthält einen Tag.</translation>
    </message>
    <message>
        <source>the time %1 is not a date.</source>
        <translation>die Zeit %1 ist kein Datum.</translation>
    </message>
    <message>
        <source>the rate of %1 stands outside a Cube with a time.</source>
        <translation>der Kurs von %1 steht außerhalb eines Cube mit Zeit.</translation>
    </message>
    <message>
        <source>%1, column %2: %3</source>
        <translation>%1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>No element Cube with a time was found: this is not a daily rates file.</source>
        <translation>Kein Element Cube mit Zeit gefunden: Dies ist keine Tageskursdatei.</translation>
    </message>
    <message>
        <source>the day holds no rates.</source>
        <translation>der Tag enthält keine Kurse.</translation>
    </message>
    <message>
        <source>The file is larger than 1 MB; a daily rates file is about 2 kB.</source>
        <translation>Die Datei ist größer als 1 MB; eine Tageskursdatei hat etwa 2 kB.</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>Die Datei ließ sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeWindow</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurse</translation>
    </message>
    <message>
        <source>Import Rates</source>
        <translation>Kurse importieren</translation>
    </message>
    <message>
        <source>Daily reference rates (*.csv *.xml);;All files (*)</source>
        <translation>Tages-Referenzkurse (*.csv *.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The rates were not imported.</source>
        <translation>Die Kurse wurden nicht importiert.</translation>
    </message>
    <message>
        <source>The rates in use are unchanged.</source>
        <translation>Die Kurse in Gebrauch bleiben unverändert.</translation>
    </message>
    <message>
        <source>The imported rates are in use</source>
        <translation>Die importierten Kurse sind in Gebrauch</translation>
    </message>
    <message>
        <source>The new rate is in use</source>
        <translation>Der neue Kurs ist in Gebrauch</translation>
    </message>
    <message>
        <source>%1, but could not be saved for the next start:</source>
        <translation>%1, ließen sich aber nicht für den nächsten Start speichern:</translation>
    </message>
    <message>
        <source>About Exchange</source>
        <translation>Über den Währungsrechner</translation>
    </message>
</context>
<context>
    <name>RateEditDialog</name>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>dlgEditRate</name>
    <message>
        <source>Edit Rate</source>
        <translation>Kurs ändern</translation>
    </message>
    <message>
        <source>&amp;Currency</source>
        <translation>&amp;Währung</translation>
    </message>
    <message>
        <source>&amp;Rate</source>
        <translation>&amp;Kurs</translation>
    </message>
    <message>
        <source>1 EUR =</source>
        <translation>1 EUR =</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
