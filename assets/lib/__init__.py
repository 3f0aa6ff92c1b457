"""The builder library of the asset generator: scene files, SVG art, particles, sounds, characters."""
