# Every calculator window of the catalog as a user meets it: where it is in the menu
# bar, its caption, and its worked example in United States settings: what is typed
# into which field (named by its caption), which buttons or options are clicked, and
# the answers then shown. Answers are named by their captions too.
from dataclasses import dataclass, field


@dataclass
class Window:
    menu: str
    entry: str                    # the menu entry that opens it
    caption: str                  # its title bar
    typed: list                   # (field caption, text typed)
    clicks: list                  # buttons or options clicked, in order
    answers: dict                 # answer caption -> text shown
    options: list = field(default_factory=list)  # option captions, top to bottom
    answers_in_entries: bool = False  # the answers are written into entry fields


CATALOG = [
    Window("Home", "Home Loan", "Home Loan",
           [("Payments per Year", "12"), ("Number of Years", "30"), ("Interest", "8.0"),
            ("Principle", "100000")],
           ["Calculate"],
           {"Number of Payments": "360", "Monthly Payment": "$733.76", "Total Interest": "$164,155.25",
            "Total Due": "$264,155.25"}),
    Window("Home", "Sales Tax", "Sales Tax",
           [("Price of Item", "19.99"), ("% Sales Tax", "6.5")],
           ["Compute"],
           {"Total Tax": "$1.30", "Total Cost": "$21.29"}),
    Window("Home", "Auto Costs", "Cost of Driving Your Car",
           [("Cost of Auto w/Interest", "20000"), ("Expected Trade/In Value", "5000"),
            ("Miles Driven Each Year", "12000"), ("Maintenance Cost per Year", "600"),
            ("Cost of Fuel per Gallon", "1.50"), ("Years Owned", "5"), ("MPG", "25")],
           ["Compute"],
           {"Actual Cost": "$21,600.00", "Total Fuel Cost": "$3,600.00", "Cost to Drive Each Mile": "$0.36"}),
    Window("Home", "Debt Indicator", "Debt Indicator",
           [("Monthly Payments (except housing)", "375"), ("Monthly Income (take-home pay)", "3000")],
           ["Compute"], {}),
    Window("Home", "Appliance Cost", "What an Appliance Will Cost You",
           [("Appliance Cost", "500"), ("Wattage", "1200"), ("kwh Energy Charge", "0.12"),
            ("Hours Used per Month", "30")],
           ["Compute"],
           {"Cost per Month": "$7.10"}),
    Window("Geometry", "Area", "Area",
           [("Radius", "2"), ("Height", "5")],  # it opens on the Cylinder tab
           ["Compute"],
           {"Area": "87.9648"}),
    Window("Geometry", "Perimeter", "Perimeter",
           [("Length", "4"), ("Width", "2.5")],
           ["Compute"],
           {"Perimeter": "13"}),
    Window("Geometry", "Circumference", "Circumference of a Circle",
           [("Radius", "2")],
           ["Compute"],
           {"Circumference of a Circle": "12.5664"}),
    Window("Trigonometry", "Right Triangle", "The Right Triangle",
           [("Hypotenuse c", "5"), ("Angle A", "53.13")],
           ["Calculate"],
           {"Side a": "3.00", "Side b": "4.00", "Angle B": "36.87"},
           answers_in_entries=True),
    Window("Mass", "Volume by Weight", "Find Volume of an Object by Weight",
           [("Enter Weight in Pounds", "974")],
           ["Water"],
           {"Cubic Feet": "15.6090", "Cubic Inches": "26972.352"},
           ["Iron", "Steel", "Aluminum", "Lead", "Water", "Glass", "Gasoline", "Air", "Oxygen",
            "Wood, Pine", "Wood, Oak"]),
    Window("Conversions", "Metric to English", "Metric to English Conversion",
           [("Enter Number", "100")],
           ["meters to feet"],
           {"English Equivalent": "328.1"},
           ["millimeters to inches", "centimeters to inches", "meters to feet", "meters to yards",
            "kilometers to feet", "kilometers to miles", "milliliters to fluid ounces", "liters to pints",
            "liters to quarts", "liters to gallons", "grams to grains", "grams to ounces", "grams to pounds",
            "kilograms to pounds", "celsius to fahrenheit"]),
    Window("Conversions", "Cubic Measurement", "Cubic Conversions",
           [("Enter Cubic Measurement", "2")],
           ["Feet to Inches"],
           {"Cubic Conversions": "3,456.000"},
           ["Feet to Inches", "Inches to Feet", "Yards to Feet", "Feet to Yards"]),
    Window("Conversions", "Fraction to Decimal", "Fractions to Decimal",
           [("Numerator", "22"), ("Denominator", "7")],
           ["Compute"],
           {"Fractions to Decimal": "3.14285714285714"}),
    Window("Conversions", "Liquids", "Liquids",
           [("Enter Number", "8")],
           ["Cup to Pint"],
           {"Equivalent": "4"},
           ["Cup to Pint", "Pint to Cup", "Cup to Quart", "Quart to Cup", "Pint to Quart", "Quart to Pint",
            "Quart to Gallon", "Gallon to Quart", "Pint to Gallon", "Gallon to Pint"]),
    Window("Conversions", "Binary", "Number To Binary Conversion",
           [("Enter A Number 1 - 255", "200")],
           ["Convert"],
           {"Binary Equivalent": "11001000"}),
    Window("Misc", "Equations", "Equations  1.0                 by Brellwick",
           [("Enter Expression", "2 * (6 / 2) + 7")],
           ["Calculate"],
           {"Answer": "13"}),
    Window("Misc", "Prime Numbers", "Prime Numbers",
           [("Enter Number", "32767")],
           ["Calculate"],
           {"Prime Numbers": "not prime"}),
]


def window_for(entry):
    return next(window for window in CATALOG if window.entry == entry)
