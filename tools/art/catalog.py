"""Keeps the list of written pictures so the index in docs/art.md matches the files."""


class Catalog:
    def __init__(self, root):
        self.root = root
        self.rows = []

    def add(self, svg, rel, what, size, pivot="centre"):
        svg.save(self.root, rel)
        self.rows.append((rel, what, size, pivot))
