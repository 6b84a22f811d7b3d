#pragma once
// The "GamePlay" scene: the drink-making screen.
namespace content::gameplay {

// Builds the scene's objects into the active scene (the scene builder's body).
void BuildGamePlayScene();

}  // namespace content::gameplay
