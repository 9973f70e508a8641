"""Sound sources: effect recipes and music scores."""
