"""Prints a table as dbfread sees it: a line for each record, its values between bars."""
import sys

import dbfread

sys.stdout.reconfigure(encoding="utf-8")
table = dbfread.DBF(sys.argv[1])
print("|".join(table.field_names))
for mark, records in (("", table.records), ("*", table.deleted)):
    for record in records:
        print(mark + "|".join(str(value) for value in record.values()))
