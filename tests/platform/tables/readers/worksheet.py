"""Prints a worksheet as xlrd sees it: a line for each row, its cells between bars."""
import sys

import xlrd

sys.stdout.reconfigure(encoding="utf-8")
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
for row in range(sheet.nrows):
    print("|".join(repr(value) for value in sheet.row_values(row)))
