// Keeps a library target valid while its layers add their own sources.
