// The assets library holds only compiled-in pictures; this file keeps it linkable before any exist.
