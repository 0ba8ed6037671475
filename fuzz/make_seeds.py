#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz target into corpus/<target>/: the known
edge cases of each engine.

read_lenient, read_strict and evaluate take the input as UTF-8 text. The number
targets read fields, little-endian:
  text_rules: double, then one byte: bit 0 German, bits 2-7 decimals
  num2frac:   double, 16-bit repeating digits, one byte: bit 0 German
  cfrac2:     byte 0 (even) then a double; or byte 1 (odd), then one byte form:
              bits 0-1 how (0 units in the last place, 1 parts of the tolerance
              in 1/1024, 2 steps of 1E-9, 3 none), bits 2-7 the size class (63:
              p and q below 2^17, else below 2^(1 + class % 11)), then p and q
              less one (3 bytes each) and a signed 16-bit shift
"""
import math
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
largest = 1.7976931348623157e308
smallest = 5e-324


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def text_rules():
    values = {
        "half": 0.5, "third": 1 / 3, "two-thirds": 2 / 3, "tenth-plus-fifth": 0.1 + 0.2,
        "360": 360.0, "0.0001": 0.0001, "0.00001": 0.00001, "15-digits": 123456789012345.0,
        "1e15": 1e15, "16-digits": 1234567890123456.0, "minus-2.5": -2.5, "1234.5": 1234.5,
        "zero": 0.0, "minus-zero": -0.0, "million": 1e6, "2.5": 2.5, "0.125": 0.125,
        "1.005": 1.005, "2.675": 2.675, "minus-0.005": -0.005, "1234567.891": 1234567.891,
        "largest": largest, "minus-largest": -largest, "smallest": smallest, "1e-320": 1e-320,
        "1e308": 1e308, "minus-1e308": -1e308, "infinity": math.inf, "nan": math.nan,
        "733.76": 733.76, "999999999999999.5": 999999999999999.5, "minus-5": -5.0,
    }
    for name, value in values.items():
        for german in (0, 1):
            for decimals in (0, 2, 4, 17):
                write("text_rules", f"{name}-{'de' if german else 'us'}-{decimals}",
                      struct.pack("<dB", value, german | decimals << 2))


def num2frac():
    cases = {
        "quarter": (0.25, 0), "3.125": (3.125, 0), "12.5": (12.5, 0), "1.05": (1.05, 0),
        "nine-decimals": (0.123456789, 0), "five": (5.0, 0), "46": (46.0, 0),
        "minus-3.25": (-3.25, 0), "minus-half": (-0.5, 0), "third-rep1": (0.333, 1),
        "sixth-rep1": (0.1666, 1), "eleventh-rep2": (0.09, 2), "seventh-rep6": (2.142857, 6),
        "nine-rep1": (0.9, 1), "half-rep2": (0.5, 2), "ten-decimals": (0.1234567891, 0),
        "1.5e20": (1.5e20, 0), "1.5e-20": (1.5e-20, 0), "rep-32767": (0.5, 32767),
        "rep-minus": (0.25, -3), "rep9": (0.123456789, 9), "rep10": (0.5, 10),
        "exponent-rep": (1.5e-20, 2), "infinity": (math.inf, 0), "nan": (math.nan, 1),
        "largest": (largest, 0), "smallest": (smallest, 3),
    }
    for name, (value, repeating) in cases.items():
        for german in (0, 1):
            write("num2frac", f"{name}-{'de' if german else 'us'}",
                  struct.pack("<dhB", value, repeating, german))


def cfrac2():
    raw = {
        "zero": 0.0, "one": 1.0, "minus-two": -2.0, "half": 0.5, "2.5": 2.5, "0.75": 0.75,
        "minus-eighth": -0.125, "0.333": 0.333, "third": 1 / 3, "pi-5": 3.14159,
        "just-off-one": 1.00000000002, "just-below-one": 0.99999999998, "1e12": 1e12,
        "minus-1e300": -1e300, "1e-12": 1e-12, "smallest": smallest, "infinity": math.inf,
        "nan": math.nan, "largest-int32": 2147483647.0, "above-largest-int32": 2147483647.5,
        "inverse-largest-int32": 1 / 2147483647, "between-halves": 1073741823.7,
    }
    for name, value in raw.items():
        write("cfrac2", "raw-" + name, struct.pack("<Bd", 0, value))
    for name, (p, q, size, how, shift) in {
        "third-exact": (1, 3, 1, 3, 0), "pi-fraction": (355, 113, 8, 1, 900),
        "golden": (75025, 46368, 63, 0, 3), "edge-of-tolerance": (7, 9, 3, 1, 1024),
        "just-past-tolerance": (7, 9, 3, 1, 1025), "below-by-ulps": (999, 1000, 9, 0, -5),
        "off-by-1e-9": (1, 7, 2, 2, 1),
    }.items():
        write("cfrac2", "near-" + name,
              struct.pack("<BB", 1, how | size << 2) + (p - 1).to_bytes(3, "little") +
              (q - 1).to_bytes(3, "little") + struct.pack("<h", shift))


def texts(target, cases):
    for i, text in enumerate(cases):
        write(target, "%02d" % i, text.encode("utf-8"))


huge_digits = "1" + "0" * 400

texts("read_lenient", [
    "12.5kg", "1,234", "$5", "1 000", "- 3", ".5", "1.2.3", "2e3", "2D3", "2e", "2e+", "&H1F",
    "&HFFFF", "&H10000", "&HFFFFFFFF", "&H100000000", "&O177777", "&O8", "", "abc", "3,5",
    "\t1\n2 .\t5 ", "1E+308", "-1E+308", "1E-320", "1E309", "1.79769313486232E+308",
    "NaN", "Infinity", "-", ".", "0E999999999999", "1E-400", huge_digits, "-&H1F", "& H 1F",
])
texts("read_strict", [
    "1,234.50", "$1,234.50", "($1,234.50)", "  12  ", "1E+15", "", "12abc", "1.2.3",
    "1.234,50", "-5,00 \u20ac", "5,00 \u20ac", "(5)", "5-", "$ 5", "$-3.00", "1,5", "1,2345",
    "&HFFFF", "-&H1F", "1.79769313486232E+308", "-1.79769313486232E+308", "1E-320",
    "NaN", "Infinity", "&HFFFFFFFF", "-", "1 234,5", "1\u00a0234,5", "\u22125", "E5", "1E", "1E+",
    huge_digits,
])
texts("evaluate", [
    "2 * (6 / 2) + 7", "2*(6/2)+7", "", "   ", "2+", "+2", "-2", "(2", ")2(", "1/0", "1/.",
    "1/0.00", "2/", "2,5", "2x3", "-3*2", "2*-3", "5-(1-3)", "3-(-2)", "-(2+3)", "2E3", "2e3",
    "2E-1", "-2E2", "1/2", "0.5", "-1/2", "10/4", "1/3", "(1/3)*3", "1/3*3", "1/32", "8/2/2",
    "2E3E2", "3 4", "2(3)", "(2)(3)", "()", "2*", "2E", "007", "1.50", "2.5.1", "(1/0)*(2+)",
    "(2+)*(1/0)", "(1/0", "1/0+x", "9E999", "922337203685477+1", "-2E.5", "0E-1", "--2", "+-2",
    "-+2", "2--", "*2", "E", "(((((1)))))", "1+" * 60 + "1", "(" * 200 + "1" + ")" * 200,
])
text_rules()
num2frac()
cfrac2()
sys.exit(0)
