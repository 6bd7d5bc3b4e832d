#pragma once

#include "storage/SettingsBlock.h"

#include <QString>

// configDirPath() + "/Profile/" + name + ".prof"; empty when the name is not safe.
QString profileFilePath(const QString &name);
// The same rule for the per-model tree: configDirPath() + "/" + product + "/Profile/".
QString modelProfileFilePath(const QString &productName, const QString &name);
// Not empty and cannot leave the Profile folder (no "/" or "\", not a bare "." or "..").
bool isPlainFileName(const QString &name);
// Whether a file of that name can be written: 255 bytes in UTF-8, less the 7 that the
// writer's lock and temporary files add to it.
bool fitsWritableFileName(const QString &fileName);
// Whether name + ".prof" fits.
bool fitsProfileFileName(const QString &name);
// A name that gives a profile file: plain, and it fits.
bool isSafeProfileName(const QString &name);
// The name cut at a character boundary so that it, the tail and ".prof" fit in a file
// name; then the tail.
QString fittedProfileName(const QString &name, const QString &tail = QString());
// "DefaultProfile": the file of the factory profile, which writeDefaultProfileFile
// rewrites after each load of the settings.
bool isTemplateProfileName(const QString &name);
// The file of a name in the configuration's profile tree, else in the model's
// folder (modelFolderProductName); empty when neither holds one.
QString existingProfileFile(const QString &name);

// fileName empty: Config.ini, section "PROFILE_<index>"; else that file, section "PROFILE".
// Writers return true when every file was written; a name that gives no path writes nothing
// and returns false.
bool saveProfile(int index, const ProfileRecord &record, const QString &fileName);
void loadProfile(int index, ProfileRecord &record, const QString &fileName);
// Whether the file is whole (its last line ends) and its section "PROFILE" holds every
// key of a profile.
bool holdsProfile(const QString &fileName);

// Whether the slot file holds the record as this process last saved it there, so a
// save would write nothing.
bool profileFileHolds(const ProfileRecord &record, const QString &name);
bool saveProfileFile(const ProfileRecord &record, const QString &name);
void loadProfileFile(ProfileRecord &record, const QString &name);
// A slot's profile: the keys its file lacks (all of them when there is no file, the
// key of a last line cut short) take the factory profile's values, and a button slot
// lacking any key takes the factory one whole.
// The file is not changed. Damaged: a file that is cut short, cannot be read or lacks keys.
enum class SlotFile { Missing, Whole, Damaged };
SlotFile loadSlotProfile(ProfileRecord &record, const QString &name);
// Write only the stage or the report-rate code, into the file existingProfileFile
// finds; false when there is none or it cannot be written.
bool saveProfileDpi(const QString &name, int stage);
bool saveProfileRate(const QString &name, int rate);
bool writeDefaultProfileFile();
