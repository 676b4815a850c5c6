// What the last save load found: the file it loaded, a fresh profile (after unreadable files,
// which the player is told about), or a failure to retry.
#pragma once

enum class SaveLoadOutcome { NotLoaded, Local, Backup, Cloud, Fresh, FreshAfterUnreadable, Failed };
