#!/usr/bin/env python3
"""Placeholder asset generator; the real pipeline replaces it."""
import argparse, os
p = argparse.ArgumentParser(); p.add_argument("--out"); p.add_argument("--jobs", type=int, default=1)
a = p.parse_args(); os.makedirs(a.out, exist_ok=True)
