#!/usr/bin/env python3
"""Compares two screenshots of the same screen: prints the mean difference of their pixels
(0 to 255, over the channels) and exits 1 when it is above the tolerance or the sizes differ.
Usage: compare_png.py A.png B.png TOLERANCE"""
import sys

from PIL import Image, ImageChops, ImageStat


def main():
    first = Image.open(sys.argv[1]).convert("RGB")
    second = Image.open(sys.argv[2]).convert("RGB")
    tolerance = float(sys.argv[3])
    if first.size != second.size:
        print(f"sizes differ: {first.size} and {second.size}")
        return 1
    mean = sum(ImageStat.Stat(ImageChops.difference(first, second)).mean) / 3
    print(f"mean difference {mean:.2f} (tolerance {tolerance})")
    return 0 if mean <= tolerance else 1


if __name__ == "__main__":
    sys.exit(main())
