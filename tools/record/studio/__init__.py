"""The recording studio: speech, voices, effects and music, made from their sources."""
