#pragma once

#include "storage/SettingsBlock.h"

enum ChangeBits {
    ChangeGeneral = 1,
    ChangeDpi = 2,
    ChangeButtons = 4,
    ChangeLighting = 8,
    ChangeAll = 15,
};

// Mask of the parts that differ between the working and the last-written block. A
// macro or gun file whose "Setting/WriteSign" is set counts as a change of the
// buttons that use it; the mark stays until the macro has been sent.
int detectSettingsChanges(const SettingsBlock &working, const SettingsBlock &lastWritten);
// The same for one profile's write: the general settings, the profile's DPI stages and
// buttons, and the lighting record it sends.
int detectProfileChanges(const SettingsBlock &working, const SettingsBlock &lastWritten, int profile);

// Bit i set for each profile i other than the current one whose active stage, DPI
// stages, buttons (or the macros they use) differ, or the lighting and LED switches of
// its lighting record: an upload writes them whole.
int waitingProfiles(const SettingsBlock &working, const SettingsBlock &lastWritten);

// After a profile's write the last-written block takes the working one, except what
// the write did not send: the DPI stages and buttons of the other profiles and the
// lighting and LED switches of every record but the profile's lighting record keep
// their last-written values. The mouse runs that profile.
void markUploaded(SettingsBlock &lastWritten, const SettingsBlock &working, int profile);
