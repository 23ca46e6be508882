#pragma once
// Registers the compiled-in pictures of the style combos, the quick-entry
// presets (":/Mirell/Resources/") and the set-up wizard
// (":/Wizard/Resources/"). Safe to call any number of times.
void uvoInitPropertyPictures();
