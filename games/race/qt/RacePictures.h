// Registers the race's built-in pictures with the renderer: the player's car and the
// opponent's, drawn here at their natural size.
#pragma once

namespace race {

void registerPictures();

} // namespace race
