-- The books of one hotel. Times are local texts, flags are 'T' or 'F'.

CREATE TABLE hotel (id INTEGER, hotel_group_id INTEGER, code TEXT, descript TEXT, client_type TEXT,
    client_version TEXT, room_count INTEGER, biz_date TEXT, opened TEXT);

-- refusal: a fault code with which the login centre turns the user away, such as 494 for a locked account.
CREATE TABLE users (id INTEGER PRIMARY KEY, code TEXT UNIQUE, password TEXT, name TEXT,
    cashier INTEGER DEFAULT 0, rights TEXT DEFAULT '', refusal TEXT, refusal_detail TEXT);
CREATE TABLE workstation (id INTEGER PRIMARY KEY, code TEXT, descript TEXT);
CREATE TABLE station_scope (station_code TEXT, catalog TEXT, set_value TEXT);
CREATE TABLE pos_filter (workstation_code TEXT, ta_codes TEXT);
CREATE TABLE sys_option (catalog TEXT, item TEXT, set_value TEXT);

CREATE TABLE room_sta_class (room_sta_name TEXT, clean_bottom TEXT, dirty_bottom TEXT,
    in_clean_room_bottom TEXT, in_dirty_bottom TEXT, maintenance_bottom TEXT, lock_bottom TEXT,
    select_bottom TEXT, in_select_bottom TEXT, select_top TEXT, l_lbl_color TEXT DEFAULT '0xFFFFFF',
    width INTEGER DEFAULT 110, height INTEGER DEFAULT 80, is_building TEXT DEFAULT 'F',
    is_column TEXT DEFAULT 'F', order_by_sql TEXT DEFAULT 'asc', order_by_column TEXT DEFAULT 'rmno',
    clean_name TEXT, dirty_name TEXT, in_clean_name TEXT, in_dirty_name TEXT, maintenance_name TEXT,
    lock_name TEXT, select_name TEXT);

CREATE TABLE floor (code TEXT, descript TEXT);
CREATE TABLE room_type (code TEXT, descript TEXT, rate REAL);
CREATE TABLE rooms (id INTEGER PRIMARY KEY, rmno TEXT UNIQUE, building TEXT, floor TEXT, rmtype TEXT,
    room_sta TEXT DEFAULT 'R', occ_sta TEXT DEFAULT 'V', reser_type TEXT, feature TEXT,
    is_arr TEXT DEFAULT 'F', is_dep TEXT DEFAULT 'F', is_tmp TEXT DEFAULT 'F', is_vip TEXT DEFAULT 'F',
    is_member TEXT DEFAULT 'F', is_secret TEXT DEFAULT 'F', is_message TEXT DEFAULT 'F',
    is_free TEXT DEFAULT 'F', is_union TEXT DEFAULT 'F', is_foreign TEXT DEFAULT 'F',
    is_live TEXT DEFAULT 'F', is_exceed_limit TEXT DEFAULT 'F', is_add_bed TEXT DEFAULT 'F');

-- kind: OOO out of order, OS locked, TMP temporary state.
CREATE TABLE room_period (id INTEGER PRIMARY KEY, rmno TEXT, kind TEXT, begin_date TEXT, end_date TEXT,
    reason TEXT, remark TEXT, create_user TEXT);
CREATE TABLE repair (id INTEGER PRIMARY KEY, rmno TEXT, is_room TEXT, dept TEXT, dept_descript TEXT,
    reason TEXT, remark TEXT, reporter TEXT, phone TEXT, repairer TEXT, is_urgent TEXT, is_rmsta_change TEXT,
    sdatetime TEXT, edatetime TEXT, create_user TEXT, create_datetime TEXT);

-- kind: room (room repair), dept (device repair), lock.
CREATE TABLE reason (kind TEXT, code TEXT, descript TEXT);
CREATE TABLE code_room_tmp (code TEXT, descript TEXT, hotel_group_id INTEGER DEFAULT 2,
    hotel_id INTEGER DEFAULT 9);
CREATE TABLE department (code TEXT, descript TEXT);
CREATE TABLE user_contact (name TEXT, dept TEXT, mobile TEXT);
CREATE TABLE phone_extno (rmno TEXT, extno INTEGER);
CREATE TABLE contact (descript TEXT, content TEXT);

-- sta: R expected, I in house, S left with an open account, O closed.
CREATE TABLE folio (id INTEGER PRIMARY KEY, rmno TEXT, sta TEXT, name TEXT, sex TEXT, id_no TEXT,
    type TEXT DEFAULT '散客', arr TEXT, dep TEXT, company_id DEFAULT 0.0, agent_id DEFAULT 0, source_id,
    grp_name TEXT, secret TEXT DEFAULT '0', vip TEXT DEFAULT '0', rate REAL DEFAULT 288.5,
    credit REAL DEFAULT 500, balance REAL DEFAULT 0, link_room TEXT, remark TEXT);
CREATE INDEX folio_by_room ON folio (rmno);
-- sta: I in use, O returned.
CREATE TABLE rental (id INTEGER PRIMARY KEY, accnt INTEGER, item TEXT, quantity INTEGER DEFAULT 1,
    sta TEXT DEFAULT 'I');

CREATE TABLE code_transaction (code TEXT, descript TEXT, descript_en TEXT, arrange_code TEXT,
    hotel_group_id INTEGER DEFAULT 2, hotel_id INTEGER DEFAULT 9);
-- srv_type: 1 adds srv_mon for each unit, 2 adds srv_mon as a rate on the amount.
CREATE TABLE code_article (id INTEGER PRIMARY KEY, code TEXT, descript TEXT, price REAL, ta_code TEXT,
    srv_type TEXT, srv_mon REAL);

-- Amounts stay the texts that the client sent.
CREATE TABLE account (id INTEGER PRIMARY KEY, accnt INTEGER, rmno TEXT, ta_code TEXT, ta_descript TEXT,
    arrange_code TEXT, quantity TEXT, charge TEXT, ta_no TEXT, biz_date TEXT, create_user TEXT,
    create_datetime TEXT);
CREATE TABLE account_article (id INTEGER PRIMARY KEY, account_id INTEGER, accnt INTEGER, rmno TEXT,
    ta_code TEXT, article_code TEXT, article_descript TEXT, quantity TEXT, price TEXT, charge TEXT,
    ta_no TEXT, cashier TEXT, create_user TEXT);

-- sta: 0 new, 1 answered, 9 done.
CREATE TABLE room_check (id INTEGER PRIMARY KEY, check_type TEXT, sta TEXT DEFAULT '0', rmno TEXT,
    accnt INTEGER, remark_ask TEXT, remark_answer TEXT, create_user TEXT DEFAULT 'FO1', create_datetime TEXT,
    answer_user TEXT, answer_datetime TEXT, done_user TEXT, done_datetime TEXT);
