"""Interface pieces: buttons, alert frames, panels, icons."""
