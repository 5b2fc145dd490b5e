#!/usr/bin/env python3
"""test-summary.py JUNIT: the tests of a ctest run (its --output-junit file) in a few lines.

One line per skipped test with the reason it gave (GoogleTest's GTEST_SKIP() message), one per
failed test, and last the counts: "565 passed, 0 failed, 2 skipped".
"""
import re
import sys
import xml.etree.ElementTree as ElementTree


def skip_reason(output):
    # GoogleTest writes "FILE:LINE: Skipped", then the message up to its "[  SKIPPED ]" line.
    match = re.search(r": Skipped\n(.*?)\n\[  SKIPPED \]", output, re.S)
    if match and match.group(1).strip():
        return " ".join(match.group(1).split())
    return "no reason given"


def main():
    suite = ElementTree.parse(sys.argv[1]).getroot()
    passed = failed = skipped = 0
    for case in suite.iter("testcase"):
        status = case.get("status")
        name = case.get("name")
        # A test ctest could not start is "notrun" too, with another message: a failure.
        skip = case.find("skipped")
        message = skip.get("message", "") if skip is not None else ""
        if status == "run":
            passed += 1
        elif status == "disabled":
            skipped += 1
            print(f"skipped: {name}: disabled")
        elif message.startswith("SKIP_"):
            skipped += 1
            print(f"skipped: {name}: {skip_reason(case.findtext('system-out') or '')}")
        else:
            failed += 1
            print(f"failed: {name}")
    print(f"{passed} passed, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    main()
