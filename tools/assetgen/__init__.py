"""Small standard-library helpers that turn readable art and sound sources into game assets."""
