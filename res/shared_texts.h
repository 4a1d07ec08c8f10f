// The texts that more than one place shows, each written once. A text shown
// in one place only stays beside its use.
#pragma once

// Paths and folders.
inline constexpr const char16_t* kTextPathTooLong = u"Kestrelが対応していないファイルパスの長さです。";
inline constexpr const char16_t* kTextFolderNotMade = u"指定されたフォルダの作成に失敗しました。";
inline constexpr const char16_t* kTextChooseSaveFolder = u"保存フォルダの選択";
inline constexpr const char16_t* kTextNoFolderPartAllowed = u"ドライブ及びパスの指定は出来ません。";
inline constexpr const char16_t* kTextNoAddedText = u"追加する文字列が入力されていません。";

// Files and images.
inline constexpr const char16_t* kTextNoFileChosen = u"ファイルが選択されていません。";
inline constexpr const char16_t* kTextUnsupportedFileType = u"対応していないファイルタイプです。";
inline constexpr const char16_t* kTextUnsupportedBmp = u"対応していないBMPフォーマットです。";
inline constexpr const char16_t* kTextImageTooLarge = u"Kestrelが扱える画像サイズを超えています。";
inline constexpr const char16_t* kTextNoMemoryToRead = u"ファイルを読み込む為のメモリが不足しています。";
inline constexpr const char16_t* kTextPrintNotReady = u"印刷の準備に失敗しました。";

// The multi view panel's EXIF button.
inline constexpr const char16_t* kTextExifShow = u"表示";
inline constexpr const char16_t* kTextExifShown = u"表示中";
