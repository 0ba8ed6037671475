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
        <source>The file could not be opened: %1</source>
        <translation>Die Datei ließ sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>&amp;Update rates</source>
        <translation>Kurse &amp;aktualisieren</translation>
    </message>
    <message>
        <source>Cance&amp;l</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Update once a &amp;day when I start Exchange</source>
        <translation>Beim Start einmal tä&amp;glich aktualisieren</translation>
    </message>
    <message>
        <source>Rate must be between %1 and %2.</source>
        <translation>Der Kurs muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>The rates in use are those of %1, downloaded from %2.</source>
        <translation>In Gebrauch sind die Kurse vom %1, heruntergeladen von %2.</translation>
    </message>
    <message>
        <source>Exchange connects to the network only when you ask it to: “Update rates” (F5) downloads the bank&apos;s daily rates and its 90-day history from the addresses in Exchange&apos;s settings (the bank&apos;s own, www.ecb.europa.eu, unless changed), and sends nothing anywhere else. “Update once a day when I start Exchange” does the same at the start. A file saved from the bank&apos;s site can also be read with “Import rates…”.

The reference rates are for information: banks and card issuers add their own margins.</source>
        <translation>Der Währungsrechner verbindet sich nur dann mit dem Netz, wenn Sie es verlangen: „Kurse aktualisieren“ (F5) lädt die Tageskurse der Bank und ihren 90-Tage-Verlauf von den Adressen in den Einstellungen des Währungsrechners (sofern nicht geändert, die der Bank selbst: www.ecb.europa.eu) und sendet nichts anderswohin. „Beim Start einmal täglich aktualisieren“ tut dasselbe beim Start. Eine von der Website der Bank gespeicherte Datei lässt sich auch mit „Importieren…“ lesen.

Die Referenzkurse dienen der Information: Banken und Kartenanbieter schlagen ihre eigenen Margen auf.</translation>
    </message>
    <message>
        <source>The kept history in %1 could not be read: %2</source>
        <translation>Der gespeicherte Kursverlauf in %1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a 90-day history file is about 60 kB.</source>
        <translation>Die Datei ist größer als %1 kB; eine 90-Tage-Verlaufsdatei hat etwa 60 kB.</translation>
    </message>
    <message>
        <source>The file is larger than %1 kB; a daily rates file is about 2 kB.</source>
        <translation>Die Datei ist größer als %1 kB; eine Tageskursdatei hat etwa 2 kB.</translation>
    </message>
    <message>
        <source>the rate of %1 must be between 0.000001 and 1000000000, not %2.</source>
        <translation>der Kurs von %1 muss zwischen 0.000001 und 1000000000 liegen, nicht %2.</translation>
    </message>
    <message>
        <source>an element has more attributes than a rates file has.</source>
        <translation>ein Element hat mehr Attribute, als eine Kursdatei vorsieht.</translation>
    </message>
    <message>
        <source>the day %1 stands inside another day.</source>
        <translation>der Tag %1 steht innerhalb eines anderen Tages.</translation>
    </message>
    <message>
        <source>the day %1 is given twice.</source>
        <translation>der Tag %1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>No element Cube with a time was found: this is not a rates history file.</source>
        <translation>Kein Element Cube mit Zeit gefunden: Dies ist keine Kursverlaufsdatei.</translation>
    </message>
    <message>
        <source>the rate of %1 is not between 0.000001 and 1000000000.</source>
        <translation>der Kurs von %1 liegt nicht zwischen 0.000001 und 1000000000.</translation>
    </message>
    <message>
        <source>it is larger than %1 kB.</source>
        <translation>sie ist größer als %1 kB.</translation>
    </message>
</context>
<context>
    <name>ExchangeCommandLine</name>
    <message>
        <source>Exchange: converts amounts between currencies with the euro foreign exchange reference rates of the European Central Bank.

Where the rates come from: Exchange ships the rates of one day and keeps the rates you import, download or set by hand. It connects to the network only when you ask it to update: with &quot;Update rates&quot; (F5) in the window, with --update-rates, or once a day at the start if you switched that on in the window. It then downloads the bank&apos;s daily rates file and its 90-day history file from the addresses of the settings ([Rates] DailyUrl and HistoryUrl in ~/.config/Quorvi/Exchange.conf; the bank&apos;s own addresses by default), using the system&apos;s proxy settings, and sends nothing anywhere else. Addresses must be https://; plain http:// is allowed only on this computer (127.0.0.1, localhost).</source>
        <extracomment>The help text of &quot;Exchange --help&quot;.</extracomment>
        <translation>Exchange: rechnet Beträge zwischen Währungen mit den Euro-Referenzkursen der Europäischen Zentralbank um.

Woher die Kurse kommen: Exchange bringt die Kurse eines Tages mit und behält die Kurse, die Sie importieren, herunterladen oder von Hand setzen. Es verbindet sich nur dann mit dem Netz, wenn Sie eine Aktualisierung verlangen: mit „Kurse aktualisieren“ (F5) im Fenster, mit --update-rates oder einmal täglich beim Start, wenn Sie das im Fenster eingeschaltet haben. Dann lädt es die Tageskursdatei der Bank und ihre 90-Tage-Verlaufsdatei von den Adressen der Einstellungen ([Rates] DailyUrl und HistoryUrl in ~/.config/Quorvi/Exchange.conf; ohne Änderung die Adressen der Bank selbst) über die Proxy-Einstellungen des Systems und sendet nichts anderswohin. Adressen müssen mit https:// beginnen; einfaches http:// ist nur auf diesem Computer erlaubt (127.0.0.1, localhost).</translation>
    </message>
    <message>
        <source>Downloads the day&apos;s rates and the 90-day history without a window, keeps them, prints the date of the rates now in use and exits with 0. On any failure prints the reason, keeps the rates as they were and exits with 1.</source>
        <translation>Lädt ohne Fenster die Tageskurse und den 90-Tage-Verlauf herunter, behält sie, gibt das Datum der nun verwendeten Kurse aus und endet mit 0. Bei jedem Fehler gibt es den Grund aus, lässt die Kurse, wie sie waren, und endet mit 1.</translation>
    </message>
    <message>
        <source>With --update-rates: the daily rates from &lt;url&gt; instead of the settings&apos; address. Alone (without --history-url) it updates the daily rates only.</source>
        <translation>Mit --update-rates: die Tageskurse von &lt;url&gt; statt von der Adresse der Einstellungen. Allein (ohne --history-url) aktualisiert es nur die Tageskurse.</translation>
    </message>
    <message>
        <source>url</source>
        <extracomment>The value&apos;s name in &quot;--rates-url &lt;url&gt;&quot;.</extracomment>
        <translation>url</translation>
    </message>
    <message>
        <source>With --update-rates: the 90-day history from &lt;url&gt; instead of the settings&apos; address.</source>
        <translation>Mit --update-rates: den 90-Tage-Verlauf von &lt;url&gt; statt von der Adresse der Einstellungen.</translation>
    </message>
    <message>
        <source>Exchange: --%1 and --%2 go with --%3.
</source>
        <translation>Exchange: --%1 und --%2 gehören zu --%3.
</translation>
    </message>
    <message>
        <source>Exchange: the rates were not updated. %1</source>
        <translation>Exchange: Die Kurse wurden nicht aktualisiert. %1</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>Der Kursverlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The rates could not be saved: %1</source>
        <translation>Die Kurse konnten nicht gespeichert werden: %1</translation>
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
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Update progress</source>
        <translation>Fortschritt der Aktualisierung</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <extracomment>%1 is &quot;the daily rates&quot; or &quot;the 90-day history&quot;.</extracomment>
        <translation>Lade %1 herunter…</translation>
    </message>
    <message>
        <source>No history of the rates yet. “Update rates” (F5) downloads the last 90 days; “Import rates…” also reads the bank&apos;s 90-day file (eurofxref-hist-90d.xml).</source>
        <translation>Noch kein Kursverlauf vorhanden. „Kurse aktualisieren“ (F5) lädt die letzten 90 Tage; „Importieren…“ liest auch die 90-Tage-Datei der Bank (eurofxref-hist-90d.xml).</translation>
    </message>
    <message>
        <source>The history is shown, but could not be saved for the next start:</source>
        <translation>Der Kursverlauf wird angezeigt, ließ sich aber nicht für den nächsten Start speichern:</translation>
    </message>
    <message>
        <source>The update was cancelled; the rates in use are unchanged.</source>
        <translation>Die Aktualisierung wurde abgebrochen; die Kurse in Gebrauch bleiben unverändert.</translation>
    </message>
    <message>
        <source>The downloaded rates are in use</source>
        <translation>Die heruntergeladenen Kurse sind in Gebrauch</translation>
    </message>
    <message>
        <source>Updated at %1: rates of %2.</source>
        <extracomment>%1 is the time of the update, %2 the date of the downloaded rates.</extracomment>
        <translation>Aktualisiert um %1: Kurse vom %2.</translation>
    </message>
    <message>
        <source>The rates could not be updated at the start. %1</source>
        <translation>Die Kurse ließen sich beim Start nicht aktualisieren. %1</translation>
    </message>
    <message>
        <source>The last update failed; the rates in use are unchanged.</source>
        <translation>Die letzte Aktualisierung ist fehlgeschlagen; die Kurse in Gebrauch bleiben unverändert.</translation>
    </message>
    <message>
        <source>The rates were not updated.</source>
        <translation>Die Kurse wurden nicht aktualisiert.</translation>
    </message>
</context>
<context>
    <name>RateChart</name>
    <message>
        <source>Rate history</source>
        <translation>Kursverlauf</translation>
    </message>
    <message>
        <source>%1 → %2, %3 days</source>
        <translation>%1 → %2, %3 Tage</translation>
    </message>
    <message>
        <source>high %1</source>
        <translation>Hoch %1</translation>
    </message>
    <message>
        <source>low %1</source>
        <translation>Tief %1</translation>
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
    <name>RateHistory</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A pair of currency codes: &quot;EUR to USD&quot;.</extracomment>
        <translation>%1 zu %2</translation>
    </message>
    <message>
        <source>%1: no day of the history holds both currencies.</source>
        <translation>%1: Kein Tag des Verlaufs enthält beide Währungen.</translation>
    </message>
    <message>
        <source>%1: one day, %2, at %3.</source>
        <translation>%1: ein Tag, %2, bei %3.</translation>
    </message>
    <message>
        <source>stayed level</source>
        <extracomment>Fills %5 of &quot;%1, %2 days from %3 to %4: %5, from %6 to %7.&quot; (the rate&apos;s trend).</extracomment>
        <translation>gleich geblieben</translation>
    </message>
    <message>
        <source>rose %1</source>
        <translation>um %1 gestiegen</translation>
    </message>
    <message>
        <source>fell %1</source>
        <translation>um %1 gefallen</translation>
    </message>
    <message>
        <source>%1, %2 days from %3 to %4: %5, from %6 to %7.</source>
        <extracomment>%1 the pair, %2 the number of days, %3 and %4 the first and last date, %5 the trend, %6 and %7 the first and last rate.</extracomment>
        <translation>%1, %2 Tage vom %3 bis %4: %5, von %6 auf %7.</translation>
    </message>
    <message>
        <source> High %1 on %2; low %3 on %4.</source>
        <translation> Hoch %1 am %2; Tief %3 am %4.</translation>
    </message>
</context>
<context>
    <name>RatesDownload</name>
    <message>
        <source>The server answered %1%2.</source>
        <extracomment>%1 is the status code, %2 the server&apos;s reason phrase or nothing.</extracomment>
        <translation>Der Server antwortete %1%2.</translation>
    </message>
    <message>
        <source>The server %1 was not found: the computer is offline, or the address is wrong.</source>
        <translation>Der Server %1 wurde nicht gefunden: Der Computer ist offline, oder die Adresse ist falsch.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection.</source>
        <translation>Der Server %1 hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The secure connection to %1 failed: %2</source>
        <translation>Die sichere Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>This is not a web address.</source>
        <translation>Dies ist keine Webadresse.</translation>
    </message>
    <message>
        <source>Exchange downloads only from https:// addresses (plain http:// only from this computer, such as 127.0.0.1).</source>
        <translation>Der Währungsrechner lädt nur von https://-Adressen herunter (einfaches http:// nur von diesem Computer, etwa 127.0.0.1).</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds.</source>
        <translation>Keine vollständige Antwort innerhalb von %1 Sekunden.</translation>
    </message>
    <message>
        <source>the daily rates</source>
        <extracomment>Fills %1 of &quot;Downloading %1…&quot;.</extracomment>
        <translation>die Tageskurse</translation>
    </message>
    <message>
        <source>the 90-day history</source>
        <translation>den 90-Tage-Verlauf</translation>
    </message>
    <message>
        <source>The server sent the download on to %1; Exchange follows a redirect only to an https:// address.</source>
        <translation>Der Server leitete den Download an %1 weiter; der Währungsrechner folgt einer Weiterleitung nur zu einer https://-Adresse.</translation>
    </message>
    <message>
        <source>The rates there are of %1, older than those in use (%2).</source>
        <translation>Die Kurse dort sind vom %1, älter als die in Gebrauch (%2).</translation>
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
