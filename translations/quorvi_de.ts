<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformation ist zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Amour</name>
    <message>
        <source>Home Loan</source>
        <translatorcomment>A US home loan with its payments per year is what a German household knows as an annuity loan (&quot;Darlehen&quot;) with &quot;Raten&quot;; the rate per period stays the yearly interest over 12 whatever the count.</translatorcomment>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Payments per Year</source>
        <translatorcomment>A US home loan with its payments per year is what a German household knows as an annuity loan (&quot;Darlehen&quot;) with &quot;Raten&quot;; the rate per period stays the yearly interest over 12 whatever the count.</translatorcomment>
        <translation>Raten pro Jahr</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Principle</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Total Due</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Tilgungsplan...</translation>
    </message>
</context>
<context>
    <name>AnswerActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy as shown</source>
        <translation>Wie angezeigt kopieren</translation>
    </message>
    <message>
        <source>Copy plain number</source>
        <translation>Als einfache Zahl kopieren</translation>
    </message>
    <message>
        <source>Copy as fraction</source>
        <translation>Als Bruch kopieren</translation>
    </message>
    <message>
        <source>Copy as feet and inches</source>
        <translation>Als Fuß und Zoll kopieren</translation>
    </message>
</context>
<context>
    <name>BrowserLauncher</name>
    <message>
        <source>The web browser cannot be started: %1</source>
        <translation>Der Webbrowser kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>online/online.htm</source>
        <extracomment>The shipped home page&apos;s file, beside the program. Name a page of your language here (online/online_de.htm) only once it is added to assets/online.</extracomment>
        <translatorcomment>The German home page ships as assets/online/online_de.htm.</translatorcomment>
        <translation>online/online_de.htm</translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Working...</source>
        <translation>Lädt...</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <source>Fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>Functions &amp; Conversions</source>
        <translation>Funktionen &amp; Umrechnungen</translation>
    </message>
    <message>
        <source>Functions &amp; Converting</source>
        <translation>Funktionen &amp; Umrechnen</translation>
    </message>
    <message>
        <source>English/Metric</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>US/Metrisch</translation>
    </message>
    <message>
        <source>EnglishMetric</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>US/Metrisch</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Finding Mass &amp; Volume</source>
        <translation>Masse &amp; Volumen bestimmen</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Finding Geometric Measurements</source>
        <translation>Geometrische Maße bestimmen</translation>
    </message>
    <message>
        <source>Finding Geometric Measurments</source>
        <translation>Geometrische Maße bestimmen</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Angles &amp; Triangles</source>
        <translation>Winkel &amp; Dreiecke</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Sales, Tax, &amp; Interest</source>
        <translation>Preise, Steuer &amp; Zinsen</translation>
    </message>
    <message>
        <source>Sales, Tax &amp; Interest</source>
        <translation>Preise, Steuer &amp; Zinsen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haushalt</translation>
    </message>
    <message>
        <source>Household &amp; Personal</source>
        <translation>Haushalt &amp; Privates</translation>
    </message>
    <message>
        <source>Fraction to Decimal</source>
        <translation>Bruch in Dezimalzahl</translation>
    </message>
    <message>
        <source>Metric to English</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>Metrisch in US-Maße</translation>
    </message>
    <message>
        <source>Volume by Weight</source>
        <translation>Volumen nach Gewicht</translation>
    </message>
    <message>
        <source>Number to Binary</source>
        <translation>Zahl in Binärzahl</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>The Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Cubic Measurement</source>
        <translation>Raummaße</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Mehrwertsteuer</translation>
    </message>
    <message>
        <source>Home Loan</source>
        <translatorcomment>A US home loan with its payments per year is what a German household knows as an annuity loan (&quot;Darlehen&quot;) with &quot;Raten&quot;; the rate per period stays the yearly interest over 12 whatever the count.</translatorcomment>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Currency Exchange</source>
        <translation>Währungsrechner</translation>
    </message>
    <message>
        <source>Debt Indicator</source>
        <translatorcomment>The three-level bar (safe, moderate, danger) reads as a traffic light: &quot;Schuldenampel&quot;.</translatorcomment>
        <translation>Schuldenampel</translation>
    </message>
    <message>
        <source>Auto Costs</source>
        <translation>Autokosten</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätekosten</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
    <message>
        <source>ButtonBar</source>
        <translation>Schaltleiste</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvi: everyday and shop-floor calculators.
Home loan, sales tax, car and appliance costs, areas, conversions and more.</source>
        <translation>Quorvi: Rechner für Alltag und Werkstatt.
Darlehen, Mehrwertsteuer, Auto- und Gerätekosten, Flächen, Umrechnungen und mehr.</translation>
    </message>
    <message>
        <source>Checks this copy of the program: opens the frame, computes a home loan, loads the sound module and looks for the browser module and the currency program, then prints what it found.</source>
        <translation>Prüft diese Kopie des Programms: öffnet das Hauptfenster, berechnet ein Darlehen, lädt das Klangmodul, sucht das Browsermodul und das Währungsprogramm und gibt aus, was es gefunden hat.</translation>
    </message>
</context>
<context>
    <name>Conversions</name>
    <message>
        <source>The number is too large.</source>
        <translation>Die Zahl ist zu groß.</translation>
    </message>
    <message>
        <source>The answer is too large to show.</source>
        <translation>Das Ergebnis ist zu groß für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>CurrencyProgram</name>
    <message>
        <source>The currency program was not found:
</source>
        <translation>Das Währungsprogramm wurde nicht gefunden:
</translation>
    </message>
    <message>
        <source>The currency program could not be started:
</source>
        <translation>Das Währungsprogramm konnte nicht gestartet werden:
</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Years Owned Help</source>
        <translation>Hilfe zu Besitzjahren</translation>
    </message>
    <message>
        <source>Enter the number of years you expect to own this vehicle.</source>
        <translation>Geben Sie ein, wie viele Jahre Sie das Fahrzeug voraussichtlich behalten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Sales Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Mehrwertsteuer</translation>
    </message>
    <message>
        <source>Price of Item</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Nettopreis</translation>
    </message>
    <message>
        <source>% Sales Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>% MwSt.</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>MwSt.-Betrag</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Bruttopreis</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form11</name>
    <message>
        <source>Fractions to Decimal</source>
        <translation>Bruch in Dezimalzahl</translation>
    </message>
    <message>
        <source>Numerator</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Nenner</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form12</name>
    <message>
        <source>What an Appliance Will Cost You</source>
        <translation>Was ein Gerät Sie kostet</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätepreis</translation>
    </message>
    <message>
        <source>Wattage</source>
        <translation>Leistung (Watt)</translation>
    </message>
    <message>
        <source>kwh Energy Charge</source>
        <translation>Strompreis je kWh</translation>
    </message>
    <message>
        <source>Hours Used per Month</source>
        <translation>Stunden pro Monat</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>(15 year life-span)</source>
        <translation>(15 Jahre Lebensdauer)</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form13</name>
    <message>
        <source>Cubic Conversions</source>
        <translation>Raummaße umrechnen</translation>
    </message>
    <message>
        <source>Enter Cubic Measurement</source>
        <translation>Raummaß eingeben</translation>
    </message>
    <message>
        <source>Feet to Inches</source>
        <translatorcomment>The option buttons leave no room for &quot;Kubikfuß in Kubikzoll&quot;: Fuß³, Zoll³, Yard³.</translatorcomment>
        <translation>Fuß³ in Zoll³</translation>
    </message>
    <message>
        <source>Inches to Feet</source>
        <translation>Zoll³ in Fuß³</translation>
    </message>
    <message>
        <source>Yards to Feet</source>
        <translation>Yard³ in Fuß³</translation>
    </message>
    <message>
        <source>Feet to Yards</source>
        <translation>Fuß³ in Yard³</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form19</name>
    <message>
        <source>Circumference of a Circle</source>
        <translation>Umfang eines Kreises</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>Form20</name>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>Form31</name>
    <message>
        <source>Metric to English Conversion</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>Metrisch in US-Maße umrechnen</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>English Equivalent</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>Wert in US-Maßen</translation>
    </message>
    <message>
        <source>millimeters to inches</source>
        <translation>Millimeter in Zoll</translation>
    </message>
    <message>
        <source>centimeters to inches</source>
        <translation>Zentimeter in Zoll</translation>
    </message>
    <message>
        <source>meters to feet</source>
        <translation>Meter in Fuß</translation>
    </message>
    <message>
        <source>meters to yards</source>
        <translation>Meter in Yards</translation>
    </message>
    <message>
        <source>kilometers to feet</source>
        <translation>Kilometer in Fuß</translation>
    </message>
    <message>
        <source>kilometers to miles</source>
        <translation>Kilometer in Meilen</translation>
    </message>
    <message>
        <source>milliliters to fluid ounces</source>
        <translation>Milliliter in Flüssigunzen</translation>
    </message>
    <message>
        <source>liters to pints</source>
        <translation>Liter in Pints</translation>
    </message>
    <message>
        <source>liters to quarts</source>
        <translation>Liter in Quarts</translation>
    </message>
    <message>
        <source>liters to gallons</source>
        <translation>Liter in Gallonen</translation>
    </message>
    <message>
        <source>grams to grains</source>
        <translation>Gramm in Grains</translation>
    </message>
    <message>
        <source>grams to ounces</source>
        <translation>Gramm in Unzen</translation>
    </message>
    <message>
        <source>grams to pounds</source>
        <translatorcomment>The US pound (453.6 g), not the German &quot;Pfund&quot; of 500 g: written &quot;Pfund (lb)&quot;.</translatorcomment>
        <translation>Gramm in Pfund (lb)</translation>
    </message>
    <message>
        <source>kilograms to pounds</source>
        <translatorcomment>The US pound (453.6 g), not the German &quot;Pfund&quot; of 500 g: written &quot;Pfund (lb)&quot;.</translatorcomment>
        <translation>Kilogramm in Pfund (lb)</translation>
    </message>
    <message>
        <source>celsius to fahrenheit</source>
        <translation>Celsius in Fahrenheit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Cost of Driving Your Car</source>
        <translation>Was Ihr Auto kostet</translation>
    </message>
    <message>
        <source>Cost of Auto w/Interest</source>
        <translation>Autopreis inkl. Zinsen</translation>
    </message>
    <message>
        <source>Expected Trade/In Value</source>
        <translation>Erwarteter Restwert</translation>
    </message>
    <message>
        <source>Miles Driven Each Year</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Gefahrene km pro Jahr</translation>
    </message>
    <message>
        <source>Maintenance Cost per Year</source>
        <translation>Unterhalt pro Jahr</translation>
    </message>
    <message>
        <source>Cost of Fuel per Gallon</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Kraftstoffpreis pro Liter</translation>
    </message>
    <message>
        <source>Years Owned</source>
        <translatorcomment>&quot;Haltedauer (Jahre)&quot; does not fit the caption.</translatorcomment>
        <translation>Besitzjahre</translation>
    </message>
    <message>
        <source>(Help)</source>
        <translation>(Hilfe)</translation>
    </message>
    <message>
        <source>MPG</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>km pro Liter</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Tatsächliche Kosten</translation>
    </message>
    <message>
        <source>Total Fuel Cost</source>
        <translation>Kraftstoffkosten gesamt</translation>
    </message>
    <message>
        <source>Cost to Drive Each Mile</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Kosten pro km</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Years Owned Help</source>
        <translation>Hilfe zu Besitzjahren</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Grundseite</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Mantellinie</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form9</name>
    <message>
        <source>Find Volume of an Object by Weight</source>
        <translation>Volumen eines Körpers aus seinem Gewicht</translation>
    </message>
    <message>
        <source>Enter Weight in Pounds</source>
        <translatorcomment>The US pound (453.6 g), not the German &quot;Pfund&quot; of 500 g: written &quot;Pfund (lb)&quot;.</translatorcomment>
        <translation>Gewicht in Pfund (lb) eingeben</translation>
    </message>
    <message>
        <source>Cubic Feet</source>
        <translation>Kubikfuß</translation>
    </message>
    <message>
        <source>Cubic Inches</source>
        <translation>Kubikzoll</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Gasoline</source>
        <translation>Benzin</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Wood, Pine</source>
        <translation>Holz, Kiefer</translation>
    </message>
    <message>
        <source>Wood, Oak</source>
        <translation>Holz, Eiche</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FractionToDecimal</name>
    <message>
        <source>Numerator is too large.</source>
        <translation>Zähler ist zu groß.</translation>
    </message>
    <message>
        <source>Denominator is too large.</source>
        <translation>Nenner ist zu groß.</translation>
    </message>
    <message>
        <source>Denominator must not be 0.</source>
        <translation>Nenner darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The decimal value is too large to show.</source>
        <translation>Der Dezimalwert ist zu groß für die Anzeige.</translation>
    </message>
</context>
<context>
    <name>FrameMenus</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>NumberPad</source>
        <translation>Zahlenblock</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haushalt</translation>
    </message>
    <message>
        <source>Home Loan</source>
        <translatorcomment>A US home loan with its payments per year is what a German household knows as an annuity loan (&quot;Darlehen&quot;) with &quot;Raten&quot;; the rate per period stays the yearly interest over 12 whatever the count.</translatorcomment>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Mehrwertsteuer</translation>
    </message>
    <message>
        <source>Auto Costs</source>
        <translation>Autokosten</translation>
    </message>
    <message>
        <source>Debt Indicator</source>
        <translatorcomment>The three-level bar (safe, moderate, danger) reads as a traffic light: &quot;Schuldenampel&quot;.</translatorcomment>
        <translation>Schuldenampel</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätekosten</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Kreisumfang</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometrie</translation>
    </message>
    <message>
        <source>Right Triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Volume by Weight</source>
        <translation>Volumen nach Gewicht</translation>
    </message>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Metric to English</source>
        <translatorcomment>&quot;English&quot; units are the US customary units; a German user knows them as &quot;US-Maße&quot; (inches &quot;Zoll&quot;, feet &quot;Fuß&quot;).</translatorcomment>
        <translation>Metrisch in US-Maße</translation>
    </message>
    <message>
        <source>Cubic Measurement</source>
        <translation>Raummaße</translation>
    </message>
    <message>
        <source>Fraction to Decimal</source>
        <translation>Bruch in Dezimalzahl</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binärzahl</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Equations</source>
        <translation>Gleichungen</translation>
    </message>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontal</source>
        <translation>&amp;Horizontal anordnen</translation>
    </message>
    <message>
        <source>Tile &amp;Vertical</source>
        <translation>&amp;Vertikal anordnen</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Über </translation>
    </message>
</context>
<context>
    <name>FrameStatusBar</name>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>The answer is too large to compute.</source>
        <translation>Das Ergebnis ist zu groß zum Berechnen.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Grundseite</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>Mantellinie</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Quorvi version 2.4 includes an interactive ButtonBar, new colors, better stability, new formulas, and new designs.</source>
        <translation>Quorvi Version 2.4 bietet eine interaktive Schaltleiste, neue Farben, mehr Stabilität, neue Formeln und neue Gestaltung.</translation>
    </message>
    <message>
        <source>Quorvi uses Drag &apos;n Drop technology with its NumberPad, making Quorvi easy to use.</source>
        <translation>Quorvi nutzt Drag &amp; Drop mit seinem Zahlenblock und ist dadurch leicht zu bedienen.</translation>
    </message>
    <message>
        <source>Quorvi is Internet ready for quick access to Quorvi&apos;s HomePage.</source>
        <translation>Quorvi ist internetfähig und bringt Sie schnell zur Quorvi-Homepage.</translation>
    </message>
    <message>
        <source>To make Quorvi easy to use, each calculating window is set-up in the same manor. A calculating window contains entry fields, an answer box, a calculate button, a clear button, and a close button. Some calculating windows include tabbed dialogs (See Tabbed Dialogs).</source>
        <translation>Damit Quorvi leicht zu bedienen ist, sind alle Rechenfenster gleich aufgebaut. Ein Rechenfenster enthält Eingabefelder, ein Ergebnisfeld, eine Schaltfläche zum Berechnen, eine zum Löschen und eine zum Schließen. Manche Rechenfenster haben Registerkarten (siehe Registerkarten).</translation>
    </message>
    <message>
        <source>Enter your data in the entry fields and click on Calculate. Your answer appears in the answer box. Click on Clear to clear all fields.</source>
        <translation>Geben Sie Ihre Werte in die Eingabefelder ein und klicken Sie auf Berechnen. Das Ergebnis erscheint im Ergebnisfeld. Mit Löschen leeren Sie alle Felder.</translation>
    </message>
    <message>
        <source>Some of the calculating windows contain tabbed dialogs. Each tabbed dialog contains several named tabs near the top.</source>
        <translation>Manche Rechenfenster enthalten Registerkarten. Jedes solche Fenster hat oben mehrere benannte Karten.</translation>
    </message>
    <message>
        <source>Like the other calculating windows, each tabbed dialog contains entry fields, a calculate button and a close button.</source>
        <translation>Wie die anderen Rechenfenster enthält jede Registerkarte Eingabefelder, eine Schaltfläche zum Berechnen und eine zum Schließen.</translation>
    </message>
    <message>
        <source>Some of the calculating windows contain option buttons (Such as English-Metric conversion). To use, enter your data in the entry fields and click on the appropriate option button. Your answer will appear in the answer box.</source>
        <translation>Manche Rechenfenster enthalten Optionsfelder (etwa die Umrechnung metrisch in US-Maße). Geben Sie Ihre Werte in die Eingabefelder ein und klicken Sie auf das passende Optionsfeld. Das Ergebnis erscheint im Ergebnisfeld.</translation>
    </message>
    <message>
        <source>Quorvi includes an interactive ButtonBar for ease of use. The ButtonBar catagorizes the calculating functions. Click on a desired catagory and the ButtonBar lists the calculating functions.  Note with some functions the ButtonBar catagorizes differently than the MenuBar.</source>
        <translation>Quorvi hat zur leichteren Bedienung eine interaktive Schaltleiste. Sie ordnet die Rechenfunktionen nach Bereichen. Klicken Sie auf einen Bereich, und die Schaltleiste zeigt seine Rechenfunktionen. Manche Funktionen ordnet die Schaltleiste anders ein als die Menüleiste.</translation>
    </message>
    <message>
        <source>Use the Window menu options to control the position and layout of your calculating windows. This is especially useful when you have many calculating windows open.</source>
        <translation>Mit dem Menü Fenster bestimmen Sie Lage und Anordnung Ihrer Rechenfenster. Das hilft besonders, wenn viele Rechenfenster offen sind.</translation>
    </message>
    <message>
        <source>The Currency Exchange feature may be updated. Simply make your internet connection and go to the Online Help menu option. This will take you to the Quorvi HomePage where you may download the update file (Exchange.exe). Simply place the file in the same directory as Quorvi.</source>
        <translation>Der Währungsrechner lässt sich aktualisieren. Stellen Sie die Internetverbindung her und wählen Sie im Menü Hilfe den Eintrag Online. Er führt Sie zur Quorvi-Homepage, wo Sie die Aktualisierung (Exchange.exe) herunterladen können. Legen Sie die Datei in denselben Ordner wie Quorvi.</translation>
    </message>
    <message>
        <source>The NumberPad was specially designed for those who hate using a keyboard.</source>
        <translation>Der Zahlenblock ist für alle gedacht, die ungern die Tastatur benutzen.</translation>
    </message>
    <message>
        <source>Using your mouse, click on the number buttons. Your number appears in the text field. Position the mouse cursor over the text field, click the left mouse button and highlight the text. Release the mouse button and again click the left mouse button and drag the text to the desired text field in a calculating window. Release the mouse button.</source>
        <translation>Klicken Sie mit der Maus auf die Zifferntasten. Ihre Zahl erscheint im Textfeld. Zeigen Sie mit der Maus auf das Textfeld, drücken Sie die linke Maustaste und markieren Sie den Text. Lassen Sie die Maustaste los, drücken Sie sie erneut und ziehen Sie den Text in das gewünschte Feld eines Rechenfensters. Lassen Sie die Maustaste los.</translation>
    </message>
</context>
<context>
    <name>HomeLoan</name>
    <message>
        <source>Payments per Year must not be 0.</source>
        <translation>Raten pro Jahr darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Number of Years must not be 0.</source>
        <translation>Laufzeit in Jahren darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Number of Payments must not be 0.</source>
        <translation>Anzahl der Raten darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Interest must not be 0.</source>
        <translation>Zinssatz darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>Interest is too small to compute a payment.</source>
        <translation>Der Zinssatz ist zu klein, um eine Rate zu berechnen.</translation>
    </message>
    <message>
        <source>Number of Payments is too small to compute a payment.</source>
        <translation>Die Anzahl der Raten ist zu klein, um eine Rate zu berechnen.</translation>
    </message>
    <message>
        <source>%1 could not be read back.</source>
        <translation>%1 konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Payments per Year is too large.</source>
        <translation>Raten pro Jahr ist zu groß.</translation>
    </message>
    <message>
        <source>Number of Years is too large.</source>
        <translation>Laufzeit in Jahren ist zu groß.</translation>
    </message>
    <message>
        <source>Number of Payments is too large.</source>
        <translation>Anzahl der Raten ist zu groß.</translation>
    </message>
    <message>
        <source>Interest is not a number.</source>
        <translation>Zinssatz ist keine Zahl.</translation>
    </message>
    <message>
        <source>Number of Payments</source>
        <translation>Anzahl der Raten</translation>
    </message>
    <message>
        <source>Interest below -1200 needs a whole Number of Payments.</source>
        <translation>Ein Zinssatz unter -1200 braucht eine ganze Anzahl der Raten.</translation>
    </message>
    <message>
        <source>Number of Payments is too large for this Interest.</source>
        <translation>Anzahl der Raten ist für diesen Zinssatz zu groß.</translation>
    </message>
    <message>
        <source>Principle is not a number.</source>
        <translation>Darlehensbetrag ist keine Zahl.</translation>
    </message>
    <message>
        <source>Monthly Payment is too large for this Principle and Interest.</source>
        <translation>Monatliche Rate ist für diesen Darlehensbetrag und Zinssatz zu groß.</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Total Due is too large.</source>
        <translation>Gesamtbetrag ist zu groß.</translation>
    </message>
    <message>
        <source>Total Due</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Total Interest is too large.</source>
        <translation>Zinsen gesamt ist zu groß.</translation>
    </message>
</context>
<context>
    <name>Household</name>
    <message>
        <source>Wattage</source>
        <translation>Leistung (Watt)</translation>
    </message>
    <message>
        <source>kwh Energy Charge</source>
        <translation>Strompreis je kWh</translation>
    </message>
    <message>
        <source>Hours Used per Month</source>
        <translation>Stunden pro Monat</translation>
    </message>
    <message>
        <source>The energy charge per month</source>
        <translation>Die Stromkosten pro Monat</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätepreis</translation>
    </message>
    <message>
        <source>Cost per Month</source>
        <translation>Kosten pro Monat</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>Cost of Fuel per Gallon</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Kraftstoffpreis pro Liter</translation>
    </message>
    <message>
        <source>MPG</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>km pro Liter</translation>
    </message>
    <message>
        <source>MPG must not be 0.</source>
        <translation>km pro Liter darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The fuel cost per mile</source>
        <translation>Die Kraftstoffkosten pro km</translation>
    </message>
    <message>
        <source>Maintenance Cost per Year</source>
        <translation>Unterhalt pro Jahr</translation>
    </message>
    <message>
        <source>Miles Driven Each Year</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Gefahrene km pro Jahr</translation>
    </message>
    <message>
        <source>Miles Driven Each Year must not be 0.</source>
        <translation>Gefahrene km pro Jahr darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The maintenance cost per mile</source>
        <translation>Die Unterhaltskosten pro km</translation>
    </message>
    <message>
        <source>Cost of Auto w/Interest</source>
        <translation>Autopreis inkl. Zinsen</translation>
    </message>
    <message>
        <source>Expected Trade/In Value</source>
        <translation>Erwarteter Restwert</translation>
    </message>
    <message>
        <source>The cost net of the trade-in value</source>
        <translation>Die Kosten abzüglich Restwert</translation>
    </message>
    <message>
        <source>Years Owned</source>
        <translation>Besitzjahre</translation>
    </message>
    <message>
        <source>The mileage over the years owned</source>
        <translation>Die Fahrleistung über die Besitzjahre</translation>
    </message>
    <message>
        <source>Years Owned must not be 0.</source>
        <translation>Besitzjahre darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The mileage over the years owned is too small.</source>
        <translation>Die Fahrleistung über die Besitzjahre ist zu klein.</translation>
    </message>
    <message>
        <source>The car&apos;s cost per mile</source>
        <translation>Die Autokosten pro km</translation>
    </message>
    <message>
        <source>Cost to Drive Each Mile</source>
        <translatorcomment>The computation only divides distance by distance per volume and multiplies by the price per volume, so it is right for any consistent units. German users drive kilometres and buy litres: the captions say km and litres. Consumption is asked as &quot;km pro Liter&quot;, not the usual &quot;l/100 km&quot;, which the formula does not take.</translatorcomment>
        <translation>Kosten pro km</translation>
    </message>
    <message>
        <source>The fuel used over the years owned</source>
        <translation>Der Kraftstoffverbrauch über die Besitzjahre</translation>
    </message>
    <message>
        <source>Total Fuel Cost</source>
        <translation>Kraftstoffkosten gesamt</translation>
    </message>
    <message>
        <source>Actual Cost</source>
        <translation>Tatsächliche Kosten</translation>
    </message>
    <message>
        <source>% Sales Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>% MwSt.</translation>
    </message>
    <message>
        <source>Price of Item</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Nettopreis</translation>
    </message>
    <message>
        <source>Total Tax</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>MwSt.-Betrag</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translatorcomment>In Germany the value-added tax is part of the shelf price; a tax added to a net price at the till is what a German user knows as adding &quot;MwSt.&quot; to a net price (&quot;netto + MwSt.&quot;), so the entry is the net price and the answer the gross price.</translatorcomment>
        <translation>Bruttopreis</translation>
    </message>
    <message>
        <source>Monthly Payments</source>
        <translation>Monatliche Raten</translation>
    </message>
    <message>
        <source>Monthly Income</source>
        <translation>Monatseinkommen</translation>
    </message>
    <message>
        <source>Monthly Income must not be 0.</source>
        <translation>Monatseinkommen darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The payments as a percentage of the income</source>
        <translation>Die Raten in Prozent des Einkommens</translation>
    </message>
</context>
<context>
    <name>Liquid</name>
    <message>
        <source>Liquids</source>
        <translatorcomment>US kitchen and liquid measures (cup, pint, quart, gallon) have no German equivalents; their names are kept.</translatorcomment>
        <translation>Hohlmaße</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Equivalent</source>
        <translation>Entspricht</translation>
    </message>
    <message>
        <source>Cup to Pint</source>
        <translatorcomment>US kitchen and liquid measures (cup, pint, quart, gallon) have no German equivalents; their names are kept.</translatorcomment>
        <translation>Cup in Pint</translation>
    </message>
    <message>
        <source>Pint to Cup</source>
        <translation>Pint in Cup</translation>
    </message>
    <message>
        <source>Cup to Quart</source>
        <translation>Cup in Quart</translation>
    </message>
    <message>
        <source>Quart to Cup</source>
        <translation>Quart in Cup</translation>
    </message>
    <message>
        <source>Pint to Quart</source>
        <translation>Pint in Quart</translation>
    </message>
    <message>
        <source>Quart to Pint</source>
        <translation>Quart in Pint</translation>
    </message>
    <message>
        <source>Quart to Gallon</source>
        <translation>Quart in Gallone</translation>
    </message>
    <message>
        <source>Gallon to Quart</source>
        <translation>Gallone in Quart</translation>
    </message>
    <message>
        <source>Pint to Gallon</source>
        <translation>Pint in Gallone</translation>
    </message>
    <message>
        <source>Gallon to Pint</source>
        <translation>Gallone in Pint</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Quorvi   version 2.4</source>
        <translation>Quorvi   Version 2.4</translation>
    </message>
    <message>
        <source>by Brellwick</source>
        <translation>von Brellwick</translation>
    </message>
</context>
<context>
    <name>Pad</name>
    <message>
        <source>Brellwick</source>
        <translation>Brellwick</translation>
    </message>
    <message>
        <source>Enter number. Drag &apos;n Drop it to a text field.</source>
        <translation>Zahl eingeben, dann in ein Feld ziehen.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
</context>
<context>
    <name>PaymentSchedule</name>
    <message>
        <source>A schedule needs more than 0 Payments per Year.</source>
        <translation>Ein Tilgungsplan braucht mehr als 0 Raten pro Jahr.</translation>
    </message>
    <message>
        <source>A schedule needs at least 1 payment.</source>
        <translation>Ein Tilgungsplan braucht mindestens 1 Rate.</translation>
    </message>
    <message>
        <source>A schedule lists at most 100,000 payments.</source>
        <translation>Ein Tilgungsplan umfasst höchstens 100.000 Raten.</translation>
    </message>
    <message>
        <source>%1 at %2 % interest, %3 payments, %4 a year</source>
        <extracomment>Loan amount, annual interest rate, number of payments, payments per year.</extracomment>
        <translation>%1 zu %2 % Zinsen, %3 Raten, %4 pro Jahr</translation>
    </message>
    <message>
        <source>The last payment, No. %1, is %2 and brings the balance to exactly %3.</source>
        <translation>Die letzte Rate, Nr. %1, beträgt %2 und bringt die Restschuld auf genau %3.</translation>
    </message>
    <message>
        <source>The last payment, No. %1, is adjusted to %2 instead of %3, so that the balance ends at exactly %4.</source>
        <translation>Die letzte Rate, Nr. %1, ist auf %2 statt %3 angepasst, damit die Restschuld genau bei %4 endet.</translation>
    </message>
    <message>
        <source>Whole loan: %1 payments, %2 paid, %3 interest, %4 principal</source>
        <translation>Ganzes Darlehen: %1 Raten, %2 gezahlt, %3 Zinsen, %4 Tilgung</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the number of the payment.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Totals per Year</source>
        <translation>Summen pro Jahr</translation>
    </message>
</context>
<context>
    <name>PrimeNumbers</name>
    <message>
        <source>Number must be from -32768 to 32767.</source>
        <translation>Die Zahl muss von -32768 bis 32767 reichen.</translation>
    </message>
    <message>
        <source>prime</source>
        <translation>Primzahl</translation>
    </message>
    <message>
        <source>not prime</source>
        <translation>keine Primzahl</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>Printing is not available: %1</source>
        <translation>Drucken ist nicht verfügbar: %1</translation>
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
        <source>The PDF could not be written: %1</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ReadingNote</name>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>too large a number</source>
        <translation>eine zu große Zahl</translation>
    </message>
    <message>
        <source>%1 will be read as %2</source>
        <extracomment>The tip of an entry&apos;s read marker: %1 is what the user typed, %2 the number read from it.</extracomment>
        <translation>%1 wird als %2 gelesen</translation>
    </message>
    <message>
        <source>the conversion</source>
        <extracomment>Fills %2 of &quot;%1: %2 will stop here&quot; in a window without a compute button.</extracomment>
        <translation>die Umrechnung</translation>
    </message>
    <message>
        <source>%1: %2 will stop here</source>
        <extracomment>The tip of an entry&apos;s read marker; %1 says why the entry cannot be read, %2 is the caption of the window&apos;s button that computes (&quot;Calculate&quot;, &quot;Convert&quot;).</extracomment>
        <translation>%1: %2 hält hier an</translation>
    </message>
</context>
<context>
    <name>RightTriangle</name>
    <message>
        <source>The hypotenuse</source>
        <translation>Die Hypotenuse</translation>
    </message>
    <message>
        <source>Side a</source>
        <translation>Seite a</translation>
    </message>
    <message>
        <source>Side b</source>
        <translation>Seite b</translation>
    </message>
    <message>
        <source>Angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>Angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>angle A</source>
        <translation>Winkel A</translation>
    </message>
    <message>
        <source>angle B</source>
        <translation>Winkel B</translation>
    </message>
    <message>
        <source>%1 must not be a right angle.</source>
        <translation>%1 darf kein rechter Winkel sein.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
    <message>
        <source>%1 comes out too large.</source>
        <translation>%1 wird zu groß.</translation>
    </message>
    <message>
        <source>%1 could not be read back.</source>
        <translation>%1 konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>These measures give a result too large to show.</source>
        <translation>Diese Maße ergeben ein zu großes Ergebnis.</translation>
    </message>
    <message>
        <source>%1 must not be 0.</source>
        <translation>%1 darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>%1 must be shorter than the hypotenuse.</source>
        <translation>%1 muss kürzer als die Hypotenuse sein.</translation>
    </message>
    <message>
        <source>%1 works out as %2, so %3 cannot be found.</source>
        <extracomment>%1 names a side, %2 is the length it works out as, %3 names an angle.</extracomment>
        <translation>%1 ergibt %2, daher lässt sich %3 nicht bestimmen.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 ließ sich nicht anlegen.</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Chart of the balance and the interest paid</source>
        <translation>Diagramm der Restschuld und der gezahlten Zinsen</translation>
    </message>
    <message>
        <source>Over %1 year the balance falls from %2 to %3 while the interest paid grows to %4.</source>
        <translation>In %1 Jahr sinkt die Restschuld von %2 auf %3, während die gezahlten Zinsen auf %4 steigen.</translation>
    </message>
    <message>
        <source>Over %1 years the balance falls from %2 to %3 while the interest paid grows to %4.</source>
        <translation>In %1 Jahren sinkt die Restschuld von %2 auf %3, während die gezahlten Zinsen auf %4 steigen.</translation>
    </message>
    <message>
        <source> The interest paid passes the balance in year %1.</source>
        <translation> Im Jahr %1 übersteigen die gezahlten Zinsen die Restschuld.</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Export the Schedule as CSV</source>
        <translation>Tilgungsplan als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The schedule could not be written: %1</source>
        <translation>Der Tilgungsplan konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>ShapePicture</name>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>W</source>
        <translatorcomment>B for &quot;Breite&quot;, matching the caption of the width entry.</translatorcomment>
        <translation>B</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>b</source>
        <translatorcomment>g for &quot;Grundseite&quot;, matching the caption of the base entry.</translatorcomment>
        <translation>g</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Tape</name>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Refill</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Export CS&amp;V…</source>
        <translation>Als CS&amp;V exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;Text…</source>
        <translation>Als &amp;Text exportieren…</translation>
    </message>
    <message>
        <source>C&amp;lear Tape</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Record every calculation on the tape</source>
        <translation>Jede Berechnung im Protokoll festhalten</translation>
    </message>
    <message>
        <source>Keep the tape between sessions (at most 10,000 records)</source>
        <translation>Protokoll bis zum nächsten Start behalten (höchstens 10.000 Einträge)</translation>
    </message>
    <message>
        <source>Answers: copy menu and dragging</source>
        <translation>Ergebnisse: Kopiermenü und Ziehen</translation>
    </message>
    <message>
        <source>Entry fields: mark a text that will not be read as typed</source>
        <translation>Eingabefelder: Text markieren, der nicht wie getippt gelesen wird</translation>
    </message>
    <message>
        <source>The kept tape could not be read (%1); it was kept aside as %2.</source>
        <translation>Das gespeicherte Protokoll konnte nicht gelesen werden (%1); es wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The tape could not be kept: %1</source>
        <translation>Das Protokoll konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Print layout</source>
        <translation>Drucklayout</translation>
    </message>
    <message>
        <source>A page per calculation</source>
        <translation>Eine Seite pro Berechnung</translation>
    </message>
    <message>
        <source>Compact list</source>
        <translation>Kompakte Liste</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Reopen my windows next time</source>
        <translation>Meine Fenster beim nächsten Start wieder öffnen</translation>
    </message>
    <message>
        <source>The kept tape could not be read (%1) nor set aside.</source>
        <translation>Das gespeicherte Protokoll konnte weder gelesen (%1) noch beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>1 record of the kept tape could not be read and was left out.</source>
        <translation>1 Eintrag des gespeicherten Protokolls konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 records of the kept tape could not be read and were left out.</source>
        <translation>%1 Einträge des gespeicherten Protokolls konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>TapeAccess</name>
    <message>
        <source>Tape</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The calculation tape (Ctrl+T)</source>
        <translation>Das Rechenprotokoll (Strg+T)</translation>
    </message>
</context>
<context>
    <name>TapePrintout</name>
    <message>
        <source>Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>TapeRecord</name>
    <message>
        <source>Stopped: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
</context>
<context>
    <name>TapeStore</name>
    <message>
        <source>not a tape of this program</source>
        <translation>kein Protokoll dieses Programms</translation>
    </message>
</context>
<context>
    <name>TapeWindow</name>
    <message>
        <source>Export the Tape as CSV</source>
        <translation>Protokoll als CSV exportieren</translation>
    </message>
    <message>
        <source>Export the Tape as Text</source>
        <translation>Protokoll als Text exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The tape could not be written: %1</source>
        <translation>Das Protokoll konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Remove every record from the tape?</source>
        <translation>Alle Einträge aus dem Protokoll entfernen?</translation>
    </message>
    <message>
        <source>record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation>%1 von %2 %3</translation>
    </message>
    <message>
        <source>; recording is off</source>
        <translation>; Aufzeichnung ist aus</translation>
    </message>
</context>
<context>
    <name>Trig</name>
    <message>
        <source>The Right Triangle</source>
        <translation>Das rechtwinklige Dreieck</translation>
    </message>
    <message>
        <source>Enter 2 known variables:</source>
        <translation>2 bekannte Größen eingeben:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VolumeByWeight</name>
    <message>
        <source>The weight is too large.</source>
        <translation>Das Gewicht ist zu groß.</translation>
    </message>
    <message>
        <source>Cubic Feet is too large for this weight.</source>
        <translation>Kubikfuß ist für dieses Gewicht zu groß.</translation>
    </message>
    <message>
        <source>Cubic Feet could not be read back.</source>
        <translation>Kubikfuß konnte nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Cubic Inches is too large for this weight.</source>
        <translation>Kubikzoll ist für dieses Gewicht zu groß.</translation>
    </message>
</context>
<context>
    <name>danger</name>
    <message>
        <source>Debt Indicator</source>
        <translatorcomment>The three-level bar (safe, moderate, danger) reads as a traffic light: &quot;Schuldenampel&quot;.</translatorcomment>
        <translation>Schuldenampel</translation>
    </message>
    <message>
        <source>Monthly Payments (except housing)</source>
        <translatorcomment>Housing: rent or a home loan&apos;s payments (&quot;Wohnen&quot;).</translatorcomment>
        <translation>Monatliche Raten (ohne Wohnen)</translation>
    </message>
    <message>
        <source>Monthly Income (take-home pay)</source>
        <translation>Monatseinkommen (netto)</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Safe Level</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Gefahr</translation>
    </message>
    <message>
        <source>Debt level</source>
        <translation>Verschuldungsgrad</translation>
    </message>
    <message>
        <source>%1 of %2 segments shown</source>
        <translation>%1 von %2 Segmenten angezeigt</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvi</source>
        <translation>Über Quorvi</translation>
    </message>
    <message>
        <source>Application Title</source>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>by Brellwick</source>
        <translation>von Brellwick</translation>
    </message>
    <message>
        <source>calculating software</source>
        <translation>Rechensoftware</translation>
    </message>
    <message>
        <source>Version 2.4</source>
        <translation>Version 2.4</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmBinary</name>
    <message>
        <source>Number To Binary Conversion</source>
        <translation>Zahl in Binärzahl umwandeln</translation>
    </message>
    <message>
        <source>Enter A Number 1 - 255</source>
        <translation>Zahl von 1 bis 255 eingeben</translation>
    </message>
    <message>
        <source>Binary Equivalent</source>
        <translation>Binärzahl</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>frmEvalTest</name>
    <message>
        <source>Equations  1.0                 by Brellwick</source>
        <translation>Gleichungen  1.0                 von Brellwick</translation>
    </message>
    <message>
        <source>Enter Expression:     ex:   2 * (6 / 2) + 7</source>
        <translation>Ausdruck eingeben:     z. B.:   2 * (6 / 2) + 7</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translatorcomment>The buttons beside their pictures leave room for about seven letters.</translatorcomment>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>The buttons beside their pictures leave room for about seven letters.</translatorcomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>The buttons beside their pictures leave room for about seven letters.</translatorcomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Enter Expression</source>
        <translation>Ausdruck eingeben</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Quorvi Help</source>
        <translation>Quorvi-Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Using Quorvi</source>
        <translation>Quorvi benutzen</translation>
    </message>
    <message>
        <source>Tabbed Dialogs</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>Option Buttons</source>
        <translation>Optionsfelder</translation>
    </message>
    <message>
        <source>ButtonBar</source>
        <translation>Schaltleiste</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menü Fenster</translation>
    </message>
    <message>
        <source>Currency Update</source>
        <translation>Kurse aktualisieren</translation>
    </message>
    <message>
        <source>NumberPad</source>
        <translation>Zahlenblock</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Brellwick&apos;s Quorvi Help.</source>
        <translation>Brellwicks Quorvi-Hilfe.</translation>
    </message>
</context>
<context>
    <name>frmPrime</name>
    <message>
        <source>Prime Numbers</source>
        <translation>Primzahlen</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmSchedule</name>
    <message>
        <source>Payment Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Totals per Year</source>
        <translation>Summen pro Jahr</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
