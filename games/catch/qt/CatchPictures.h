// Registers the catching game's built-in pictures with the renderer: the falling object, the
// paddle, the two frames of the strip and the title picture, drawn here at their natural sizes.
#pragma once

namespace catchgame {

void registerPictures();

} // namespace catchgame
