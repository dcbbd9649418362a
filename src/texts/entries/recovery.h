// The desktop's recovery: the question, at start-up, about a session an instance left
// behind when it ended abnormally (a crash, a kill, a power cut), and what standard error
// says when the session cannot be kept.
SPLINEPAD_PLURAL(RecoveryOffer, "splinepad did not end normally. The session it had, last changed on {time}, holds {n} point.\n\nRestore it?", "splinepad did not end normally. The session it had, last changed on {time}, holds {n} points.\n\nRestore it?")
SPLINEPAD_TEXT(RecoveryDamaged, "splinepad did not end normally, and the session it kept, last changed on {time}, cannot be restored. {error}\n\nThe file stays where it is until you discard it.")
SPLINEPAD_TEXT(RecoveryRestore, "&Restore")
SPLINEPAD_TEXT(RecoveryNotNow, "&Not Now")
SPLINEPAD_TEXT(RecoveryKeep, "&Keep the File")
SPLINEPAD_TEXT(RecoveryDiscard, "&Discard")
SPLINEPAD_TEXT(RecoveryCannotKeep, "splinepad: cannot keep the session for recovery in {folder}: {why}")
