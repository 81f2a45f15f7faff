#pragma once

class TPannelloEsterno;
class VeskPanel;

// Puts a copy of the whole panel on the clipboard; false when no clipboard format is installed.
bool copiaPannello(VeskPanel* pannello);

// Pastes the panel on the clipboard as a new panel of the page, with fresh names, its
// references to the rest of the page kept. Its place follows accanto: a computed set takes
// it as its last member; any other panel has it right after it, in its own set; without
// one it goes to the end of the page, in the set it was copied from if that set is still
// there. Answers the new panel, selected; none when the clipboard holds no panel, and then
// a fragment refused is said through the page and the page is as it was.
VeskPanel* incollaPannello(TPannelloEsterno* pagina, VeskPanel* accanto);
