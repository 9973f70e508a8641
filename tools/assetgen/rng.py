"""A tiny seeded generator (xorshift32), so art and noise are the same on every Python."""


class Rng:
    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def uniform(self):
        """A float in [0, 1)."""
        return self.next() / 4294967296.0

    def below(self, n):
        """An int in [0, n)."""
        return self.next() % n
