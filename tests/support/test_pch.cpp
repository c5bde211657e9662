// The unit that carries the test programs' shared precompiled headers
// (tests/CMakeLists.txt); it defines nothing.
