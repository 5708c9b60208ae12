#!/usr/bin/python3
"""Checks that every test CTest knows of is cut off from the host's print
system: its environment (or, for the GoogleTest cases, the env(1) command
they run through) sets CUPS_SERVER to the build's dead server address, and
nothing serves that address.

    test_environment_test.py CTEST BUILD_DIR DEAD_SERVER
"""
import json
import os
import subprocess
import sys


def main(ctest, build, dead):
    listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    setting = "CUPS_SERVER=" + dead
    tests = json.loads(listing)["tests"]
    missing = []
    for test in tests:
        env = [value for prop in test.get("properties", []) if prop["name"] == "ENVIRONMENT"
               for value in prop["value"]]
        if setting not in env and setting not in test.get("command", []):
            missing.append(test["name"])
    if os.environ.get("CUPS_SERVER") != dead:
        missing.append("this test itself")
    if missing:
        print("tests that could reach the host's printers:", *missing, sep="\n  ")
        return 1
    if os.path.exists(dead):
        print("something exists at the dead print server address", dead)
        return 1
    print(len(tests), "tests, each with CUPS_SERVER=" + dead)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
