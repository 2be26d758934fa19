"""The Party Day studio: speech, instruments and noises as arrays of samples.

A recording is a NumPy array of floats from -1 to 1 at `RATE` samples a second: one value a sample
for mono, two for stereo.
"""
