#pragma once

/// Registers the types of the toolkit, the game and the samples.
void RegisterAllTypes();
