#pragma once

// Every fixed path of the program on drive C, for the commands that write these files and for those
// that read them. App::path maps them onto this machine.

/** @brief The working folder and the folder of the program's own files inside it. */
inline constexpr const char* WorkingFolder = "C://VELK//";
inline constexpr const char* KoldarFolder = "C://VELK//KOLDAR//";

/** @brief The white picture every plot is drawn on. */
inline constexpr const char* BackgroundBitmap = "C://VELK//initialBMP.bmp";
/** @brief The help file "ON LINE HELP" shows, installed with the program. */
inline constexpr const char* HelpFile = "C://VELK//KOLDAR//h1.hlp";
/** @brief The same manual as a page a browser shows ("ON LINE HELP"): a browser may not render a file
 * named .hlp as HTML. */
inline constexpr const char* ManualPage = "C://VELK//KOLDAR//h1.html";
/** @brief The Internet shortcut whose address "ON LINE HELP" may open instead. */
inline constexpr const char* HelpShortcutFile = "C://VELK//is1.URL";

/** @brief The right table as last opened, for "load original". */
inline constexpr const char* OriginalTableFile = "C://VELK//KOLDAR//F0.txt";
/** @brief The table handed to the cutter program and read back by "load". */
inline constexpr const char* CutterTableFile = "C://VELK//KOLDAR//F.txt";
/** @brief The table kept by "cut left right" for the second plot. */
inline constexpr const char* TransferTableFile = "C://VELK//TEMP.txt";
/** @brief The cutter program. */
inline constexpr const char* CutterProgram = "C://VELK//KOLDAR//ORVENT";

/** @brief The geometry of the plot just drawn, for the calibrator. */
inline constexpr const char* CalibrationRecordFile = "C://VELK//C2.txt";
/** @brief The picture, the job and the table handed to the calibrator program. */
inline constexpr const char* CalibrationPictureFile = "C://VELK//xxxx.bmp";
inline constexpr const char* CalibrationJobFile = "C://VELK//CCCC.TXT";
inline constexpr const char* CalibrationTableFile = "C://VELK//F.txt";
/** @brief The calibrator program. */
inline constexpr const char* CalibratorProgram = "C://VELK//Zantrel.exe";

/** @brief The results of the continuum commands. */
inline constexpr const char* NormalisedFile = "C://VELK//KOLDAR//an.txt";
inline constexpr const char* ShiftedFile = "C://VELK//KOLDAR//f_shifted.txt";

/** @brief Every line measurement, one CSV row each. */
inline constexpr const char* LinesFile = "C://VELK//KOLDAR//lines.csv";
