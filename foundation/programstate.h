#pragma once
// Program-wide values shared by painting and document reading. Everything
// runs on the GUI thread, so plain variables suffice.

// Logical dots per inch of the device being painted; the graph page sets it
// from QPaintDevice::logicalDpiX before it paints. 0 until first set.
inline int deviceResolution = 0;
// The same value under the name the page rendering code uses.
inline int &logicalDpi = deviceResolution;

// Layout generation of the document being read: 5 for the current tagged
// layout, 4 and 3 for the two older raw layouts. The document reader sets
// it before it reads a collection's pages; readers with several layouts
// choose by it. 0 until first set.
inline int documentGeneration = 0;
// The same value under the name the document reader uses.
inline int &documentFileVersion = documentGeneration;

// True while a document of the current tagged layout is read, false while
// one of the two older raw layouts is read; readers with a tagged and an
// untagged form choose by it.
inline bool documentTaggedForm = true;
