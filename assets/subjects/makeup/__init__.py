"""The make-up area: the model, what she can wear, the looks to paint on her, and the tools."""
