#!/usr/bin/env python3
"""The generator must refuse tables that break the index rule, a stated count or a type."""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

generator, tables = Path(sys.argv[1]), Path(sys.argv[2])


def run(mutate):
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch) / "tables"
        shutil.copytree(tables, copy)
        mutate(copy)
        result = subprocess.run([sys.executable, str(generator), "--tables", str(copy), "--out",
                                 str(Path(scratch) / "out"), "--list-sources"], capture_output=True, text=True)
        return result.returncode, result.stderr


def edit(name, change):
    def mutate(copy):
        path = copy / name
        table = json.loads(path.read_text())
        change(table)
        path.write_text(json.dumps(table))
    return mutate


def swap_first_two(table):
    members = table["members"]
    members[0]["index"], members[1]["index"] = 1, 0
    members[0], members[1] = members[1], members[0]


def drop_savable(table):
    for member in table["members"]:
        if member.get("savable"):
            del member["savable"]
            return


def unknown_type(table):
    table["members"][0]["fields"] = [{"name": "Value", "type": "NoSuchType"}]


def gap(table):
    table["members"][3]["index"] = 99


cases = [
    ("the tables as they are pass", lambda copy: None, 0, ""),
    ("indices out of the sort order", edit("Calculations.json", swap_first_two), 1, "the sort rule puts"),
    ("a gap in the indices", edit("UI.json", gap), 1, "has index 99, expected 3"),
    ("a count other than the stated one", edit("Game.json", drop_savable), 1, "savable is 206, expected 207"),
    ("an unknown field type", edit("Calculations.json", unknown_type), 1, "unknown type NoSuchType"),
]
failed = 0
for name, mutate, want_code, want_text in cases:
    code, stderr = run(mutate)
    if (code == 0) != (want_code == 0) or want_text not in stderr:
        print(f"FAIL {name}: exit {code}, stderr {stderr.strip()!r}")
        failed += 1
    else:
        print(f"ok   {name}")
sys.exit(1 if failed else 0)
