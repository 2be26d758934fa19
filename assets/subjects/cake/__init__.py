"""The cake area: its model, its grids, its tools and its kitchen."""
