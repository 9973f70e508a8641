"""Art sources: each module describes one or more sprite sheets and returns them from sheets()."""
