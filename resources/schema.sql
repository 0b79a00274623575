-- The delivered database of Tenora: the tables, the saved queries (views),
-- the settings rows, the sentinel rows and the indexes of the lookups.
-- Dates are TEXT 'YYYY-MM-DD' declared DATE; yes/no flags are -1/0 declared
-- BOOLEAN; amounts REAL.

PRAGMA foreign_keys = OFF;

CREATE TABLE Info (
  NBR        INTEGER PRIMARY KEY,
  Vallu      TEXT,
  Vallu2     NUMERIC,   -- written both as '0' and as a bare number
  FileLength NUMERIC,
  Picture    BLOB
);

CREATE TABLE Types (
  TID      INTEGER PRIMARY KEY,
  TypeName TEXT
);

CREATE TABLE Locations (
  LID     INTEGER PRIMARY KEY,
  LName   TEXT,
  TID     INTEGER,
  RID     INTEGER,
  Monthly REAL,
  Yearly  REAL
);

CREATE TABLE Residents (
  RID        INTEGER PRIMARY KEY,
  RName      TEXT,
  Address    TEXT,
  Contact    TEXT,
  Contact2   TEXT,
  Contact3   TEXT,
  RegNo      TEXT,
  Act        BOOLEAN,
  Remarks    TEXT,
  FromDate   DATE,
  FileLength NUMERIC,
  Picture    BLOB
);

CREATE TABLE RoomAllot (
  LID     INTEGER,
  RID     INTEGER,
  FDate   DATE,
  Monthly REAL
);

CREATE TABLE MonthRec (
  TrID        INTEGER PRIMARY KEY AUTOINCREMENT,
  RID         INTEGER,
  LID         INTEGER,
  TrDate      DATE,
  Mont        TEXT,
  Details     TEXT,
  Due         REAL,
  Rec         REAL,
  LOC         INTEGER,
  TrType      TEXT,
  PrevReading REAL,
  NewReading  REAL,
  Units       REAL,
  KWPrice     REAL
);

CREATE TABLE Investors (
  PID      INTEGER PRIMARY KEY,
  PName    TEXT,
  Address  TEXT,
  Contact  TEXT(50),
  FromDate DATE,
  ToDate   DATE,
  Amount   REAL,
  Act      BOOLEAN,
  Remarks  TEXT
);

CREATE TABLE ExpHead (
  EHead INTEGER PRIMARY KEY,
  HName TEXT
);

CREATE TABLE Expenses (
  SNO     INTEGER PRIMARY KEY,
  Dat     DATE,
  EHead   INTEGER,
  HName   TEXT,
  Details TEXT,
  Amount  REAL
);

CREATE TABLE Persons (
  SID       INTEGER PRIMARY KEY,
  SName     TEXT,
  Positions TEXT,
  Address   TEXT,
  Contact   TEXT,
  RegNo     TEXT,
  Balance   REAL
);

-- No unique key on (SID, SNO): the ledger renumbers its entries; rows are
-- updated by rowid.
CREATE TABLE PersonalAcc (
  SID     INTEGER,
  SNO     INTEGER,
  Dat     DATE,
  Details TEXT,
  AmtDue  REAL,
  AmtPaid REAL,
  Balance REAL
);

CREATE TABLE HSummary (
  SNO       INTEGER,
  HName     TEXT,
  AmountDue REAL,
  Amountin  REAL,
  AmountOut REAL,
  Details   TEXT
);

-- Indexes of the lookups the screens make. The program adds those an older
-- database lacks when it starts, so a new one needs a new name.
CREATE INDEX MonthRec_RID       ON MonthRec (RID, Due, Rec);
CREATE INDEX MonthRec_LID_Loc   ON MonthRec (LID, LOC, TrID);
CREATE INDEX MonthRec_TrDate    ON MonthRec (TrDate);
-- One renter's rows of one room/shop and kind; a month's rent among them
-- (the month as the ledger writes it, blanks trimmed).
CREATE INDEX MonthRec_RID_LID_Loc ON MonthRec (RID, LID, LOC, trim(Mont));
CREATE INDEX PersonalAcc_SID    ON PersonalAcc (SID, SNO);
CREATE INDEX Expenses_Dat       ON Expenses (Dat);
-- A head's expenses by date, with the amounts for the totals.
CREATE INDEX Expenses_EHead_Dat ON Expenses (EHead, Dat, Amount);
-- Renters by the start of their name (LIKE 'x%' ignores ASCII case), and in
-- name order for the lists.
CREATE INDEX Residents_RName    ON Residents (RName COLLATE NOCASE);
CREATE INDEX Residents_RName_Sorted ON Residents (RName);
CREATE INDEX RoomAllot_RID      ON RoomAllot (RID, LID);
CREATE INDEX RoomAllot_LID      ON RoomAllot (LID);
CREATE INDEX Locations_RID      ON Locations (RID);
CREATE INDEX Locations_TID      ON Locations (TID);

-- Saved queries.

-- Real locations only: the lists of vacant rooms never offer the sentinel.
CREATE VIEW QAllLocations AS
SELECT L.LID, L.LName, L.Monthly, L.RID, L.TID, L.Yearly
FROM Locations AS L
WHERE L.LID > 0;

-- Vacant locations and locations of a deleted type keep their row, with an
-- empty renter or type name; the sentinel is no room and never prints.
CREATE VIEW QRoomsMain AS
SELECT L.LID, L.LName, L.TID,
       COALESCE(T.TypeName, '') AS TypeName,
       L.RID,
       COALESCE(R.RName, '') AS RName,
       L.Monthly, L.Yearly
FROM Locations AS L
LEFT JOIN Types AS T ON T.TID = L.TID
LEFT JOIN Residents AS R ON R.RID = L.RID AND L.RID <> 0
WHERE L.LID > 0;

-- One row per real type (the sentinel type and location left out), vacant and
-- occupied counts; a type without locations gets zeros.
CREATE VIEW QStatus AS
SELECT T.TID, T.TypeName,
       (SELECT COUNT(*) FROM Locations AS L
         WHERE L.TID = T.TID AND L.LID > 0 AND L.RID = 0) AS Empty,
       (SELECT COUNT(*) FROM Locations AS L
         WHERE L.TID = T.TID AND L.LID > 0 AND L.RID <> 0) AS Filled
FROM Types AS T
WHERE T.TID > 0;

CREATE VIEW QRes AS
SELECT R.RID, R.RName, R.Address, R.Contact, R.Contact2, R.Contact3,
       R.FromDate AS Fromdate, R.RegNo, R.Remarks,
       COALESCE((SELECT SUM(M.Due) FROM MonthRec AS M WHERE M.RID = R.RID), 0)
     - COALESCE((SELECT SUM(M.Rec) FROM MonthRec AS M WHERE M.RID = R.RID), 0)
         AS Balance,
       R.Act
FROM Residents AS R;

CREATE VIEW QRoomAlloted AS
SELECT A.RID, A.LID, COALESCE(L.LName, '') AS LName, A.FDate, A.Monthly
FROM RoomAllot AS A
LEFT JOIN Locations AS L ON L.LID = A.LID;

-- A renter occurs once per allotment; statements on it ask for DISTINCT rows.
CREATE VIEW QMasterRentals AS
SELECT R.RID, R.RName, R.Address, R.Contact, A.LID
FROM Residents AS R
INNER JOIN RoomAllot AS A ON A.RID = R.RID;

CREATE VIEW QRentalAcc AS
SELECT M.TrID, M.TrDate, M.RID, R.RName, M.LID, L.LName, M.Mont, M.Details,
       M.Due, M.Rec, M.LOC AS Loc, M.TrType, M.PrevReading, M.NewReading,
       M.Units, M.KWPrice
FROM MonthRec AS M
LEFT JOIN Residents AS R ON R.RID = M.RID
LEFT JOIN Locations AS L ON L.LID = M.LID;

CREATE VIEW RenterBalance AS
SELECT R.RID, R.RName, R.Address, R.Contact,
       COALESCE((SELECT SUM(M.Due) FROM MonthRec AS M WHERE M.RID = R.RID), 0) AS DueAmt,
       COALESCE((SELECT SUM(M.Rec) FROM MonthRec AS M WHERE M.RID = R.RID), 0) AS RecAmt,
       COALESCE((SELECT SUM(M.Due) FROM MonthRec AS M WHERE M.RID = R.RID), 0)
     - COALESCE((SELECT SUM(M.Rec) FROM MonthRec AS M WHERE M.RID = R.RID), 0)
         AS Balance,
       R.RegNo, R.Act
FROM Residents AS R;

-- Settings rows: 1 name and unit price, 2 address, 3 contact, 4 day offset,
-- 7 backup folder. Values start empty.
INSERT INTO Info (NBR) VALUES (1), (2), (3), (4), (7);

-- Sentinel rows that keep ledger entries without a location in the joins.
INSERT INTO Types VALUES (0, 'Empty Record');
INSERT INTO Locations (LID, LName, TID, RID, Monthly, Yearly)
VALUES (0, 'No Location', 0, 0, 0, 0);
