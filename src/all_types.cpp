/*
 * Runs the registration function of each toolkit module, of the game and of the samples in one
 * fixed sequence, behind a single call. A further module takes part only once its header is
 * included and its function called here.
 */
#include "all_types.h"

#include "audio/register_types.h"
#include "foundation/register_types.h"
#include "frame/register_types.h"
#include "game/register_types.h"
#include "input/register_types.h"
#include "localization/register_types.h"
#include "math/register_types.h"
#include "mobile/register_types.h"
#include "samples/register_types.h"
#include "ui/register_types.h"

void RegisterAllTypes() {
    Orvane::RegisterFoundationTypes();
    Orvane::RegisterAudioTypes();
    Orvane::RegisterLocalizationTypes();
    Orvane::RegisterMathTypes();
    Orvane::RegisterUiTypes();
    Orvane::RegisterInputTypes();
    Orvane::RegisterMobileTypes();
    Orvane::RegisterFrameTypes();
    Tollan::RegisterGameTypes();
    Orvane::RegisterSampleTypes();
}
