// Anchors the game library; the game folders add their sources to it.
