// GLUT's display and reshape callbacks.
#pragma once

namespace quorvane {

// Clears the window, draws the game-state cell's value and swaps the buffers.
// In the quit state the frame ends the process and the buffers are not swapped.
void display();

// The viewport follows the window's size; the picture stretches with it.
void reshape(int width, int height);

}  // namespace quorvane
