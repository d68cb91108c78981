// The target that compiles the tests' precompiled headers; it has no code of its own.
