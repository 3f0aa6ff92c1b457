"""SVG → PNG through rsvg-convert, at the pixel size wanted."""

import subprocess


def svg_to_png(svg_text, png_path, width, height):
    """Render the SVG text stretched to width × height pixels."""
    subprocess.run(["rsvg-convert", "-w", str(int(width)), "-h", str(int(height)),
                    "-f", "png", "-o", png_path], input=svg_text.encode("utf-8"), check=True,
                   capture_output=True)
