#pragma once

#include <functional>

class AppContext;
class QWidget;

// "Import Access Database…": a file of the Access format chosen in the file
// dialog, a question naming the books it would replace, a progress bar over
// the tables and rows, and the rows of each table in a message at the end.
// `beforeReplace` closes what shows the present books. True when imported.
bool ImportAccessDatabase(AppContext& app, QWidget* parent, const std::function<void()>& beforeReplace);

// At start: the database file is of the Access format. Offers to import it
// into a new database at its place (the file kept beside it). True when the
// program's database is there afterwards.
bool OfferImportInPlace(AppContext& app);
