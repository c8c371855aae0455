-- The house on its business date. Rooms 101 to 108 are fixed; the others follow from their position.

INSERT INTO rooms (id, rmno, building, floor, rmtype)
WITH RECURSIVE
    plan (rooms, per_floor) AS (SELECT room_count, min(99, max(20, (room_count + 5) / 6)) FROM hotel),
    counter (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM counter, plan WHERE n + 1 < rooms),
    place (n, floor, door) AS (SELECT n, n / per_floor + 1, n % per_floor + 1 FROM counter, plan WHERE n < rooms)
SELECT n + 1, floor * 100 + door, iif(floor <= 3, 'A', 'B'), floor,
    CASE WHEN door % 20 = 0 THEN 'TF' WHEN door % 20 > 14 THEN 'HJ' WHEN door % 2 THEN 'DK' ELSE 'ST' END
FROM place;

INSERT INTO floor SELECT floor, floor || '楼' FROM rooms GROUP BY floor ORDER BY min(id);
INSERT INTO phone_extno SELECT rmno, '8' || rmno FROM rooms ORDER BY id;

-- Multiplying by a number prime to 101 scatters the states over the floors.
UPDATE rooms SET occ_sta = iif(lot < 60, 'O', 'V'),
    room_sta = CASE WHEN lot < 36 THEN 'R' WHEN lot < 56 THEN 'D' WHEN lot < 60 THEN 'I' WHEN lot < 77 THEN 'R'
        WHEN lot < 89 THEN 'D' WHEN lot < 96 THEN 'I' WHEN lot < 99 THEN 'O' ELSE 'S' END
FROM (SELECT id AS room, id * 37 % 101 AS lot FROM rooms) WHERE id = room AND id > 8;

UPDATE rooms SET is_arr = iif(id % 4 = 1 AND room_sta IN ('R', 'I', 'D'), 'T', 'F'),
    is_tmp = iif(id % 14 = 4, 'T', 'F')
WHERE occ_sta = 'V' AND id > 8;

UPDATE rooms SET is_dep = iif(n % 5 = 2, 'T', 'F'), is_arr = iif(n % 15 = 7, 'T', 'F'),
    is_vip = iif(n % 13 = 4, 'T', 'F'), is_member = iif(n % 13 IN (1, 8), 'T', 'F'),
    is_foreign = iif(n % 26 = 6, 'T', 'F'), is_secret = iif(n % 23 = 9, 'T', 'F'),
    is_message = iif(n % 17 = 3, 'T', 'F'), is_exceed_limit = iif(n % 29 = 11, 'T', 'F'),
    is_union = iif(n % 24 IN (13, 14), 'T', 'F'), is_free = iif(n % 32 = 16, 'T', 'F'),
    is_add_bed = iif(n % 19 = 0, 'T', 'F'), is_live = iif(n % 64 = 37, 'T', 'F'),
    reser_type = CASE WHEN n % 64 BETWEEN 23 AND 30 THEN 'G' WHEN n % 32 = 5 THEN 'D' WHEN n % 32 = 18 THEN 'P' END,
    feature = CASE n % 32 WHEN 10 THEN '2' WHEN 20 THEN '1' END
FROM (SELECT id AS room, row_number() OVER (ORDER BY id) AS n FROM rooms WHERE occ_sta = 'O') WHERE id = room;

UPDATE rooms SET room_sta = column2, occ_sta = column3, is_vip = column4, is_dep = column5, is_tmp = column6
FROM (VALUES
    ('101', 'R', 'O', 'T', 'F', 'F'),
    ('102', 'D', 'O', 'F', 'T', 'F'),
    ('104', 'D', 'V', 'F', 'F', 'F'),
    ('105', 'I', 'V', 'F', 'F', 'F'),
    ('106', 'O', 'V', 'F', 'F', 'F'),
    ('107', 'S', 'V', 'F', 'F', 'F'),
    ('108', 'R', 'V', 'F', 'F', 'T'))
WHERE rmno = column1;

INSERT INTO room_period (rmno, kind, begin_date, end_date, reason, remark, create_user)
SELECT rmno, column2, datetime(biz_date), datetime(biz_date, column3), column4, column5, 'HK1'
FROM rooms, hotel, (VALUES
    ('O', 'OOO', '+2 days', 'M01', '等待配件'),
    ('S', 'OS', '+1 days', 'L01', '留给会议客人'),
    ('T', 'TMP', '+0 days', 'T01', '销售部带客参观'))
WHERE column1 IN (room_sta, is_tmp);

INSERT INTO folio (id, rmno, sta, name, sex, id_no, type, arr, dep, company_id, agent_id, grp_name, secret, vip,
    rate, credit, balance, link_room)
SELECT 3000000000 + r.id, rmno, 'I',
    iif(is_foreign = 'T', iif(r.id % 2, 'David Miller', 'Anna Weber'),
        substr('王李刘陈杨黄吴徐胡朱高林何', r.id % 13 + 1, 1)
        || iif(r.id % 2, substr('志强建华文杰俊峰子轩海涛浩然', r.id % 7 * 2 + 1, 2),
               substr('雅婷秀英欣怡丽娟思琪晓燕雨桐', r.id % 7 * 2 + 1, 2))),
    2 - r.id % 2, printf('330100********%04d', r.id), iif(reser_type = 'G', '团队', '散客'),
    datetime(biz_date, -(1 + r.id % 3) || ' days', '+14 hours'),
    datetime(biz_date, iif(is_dep = 'T', 0, 1 + r.id % 4) || ' days', '+12 hours'),
    iif(r.id % 9 = 0, '云杉科技', 0.0), iif(reser_type = 'G', '远山旅行社', 0),
    iif(reser_type = 'G', '江南五日游', NULL), is_secret = 'T', is_vip = 'T', iif(is_free = 'T', 0, rate), 1000,
    iif(is_exceed_limit = 'T', 1860, r.id % 5 * 96), iif(is_union = 'T', rmno, NULL)
FROM rooms r JOIN room_type t ON t.code = rmtype, hotel WHERE occ_sta = 'O';

UPDATE folio SET name = '张三', rate = 288.5, credit = 500, balance = -12, remark = '喜欢荞麦枕' WHERE rmno = '101';
UPDATE folio SET name = '李思', company_id = '云杉科技' WHERE rmno = '102';

INSERT INTO folio (id, rmno, sta, name, sex, arr, dep)
SELECT column1, column2, column3, column4, '1', datetime(biz_date, column5, '+14 hours'),
    datetime(biz_date, column5, '+2 days', '+12 hours')
FROM hotel, (VALUES
    (2999999999, '101', 'O', '钱进', '-5 days'),
    (3900000001, '104', 'S', '王五', '-2 days'),
    (3900000002, '104', 'R', '赵六', '+0 days'));

INSERT INTO rental VALUES (41, 3000000001, '雨伞', 1, 'I'), (42, 3000000001, '充电器', 1, 'O'),
    (43, 3000000001, '加湿器', 1, 'I');

INSERT INTO room_check (id, check_type, rmno, accnt, remark_ask, create_datetime)
SELECT column1, column2, column3, column4, column5, datetime(opened, column6)
FROM hotel, (VALUES
    (801, 'CI', '101', 3000000001, '客人已入住', '-25 minutes'),
    (802, 'CO', '102', 3000000002, '客人退房，请查房', '-18 minutes'),
    (803, 'CO2', '104', 3900000001, '挂账离店，请复查', '-12 minutes'),
    (804, 'QR', '104', 3900000002, '客人在大堂等候', '-7 minutes'),
    (805, 'MB', '101', NULL, '请送两瓶水到101', '-3 minutes'));
