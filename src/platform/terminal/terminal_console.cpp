// The terminal console: filled in next.
