-- Listening progress and quiz results, reading quiz results, and the statistics of both. Writes
-- are members' only (a guest is refused by ic.uye_kimligi()); every value is brought into the
-- title's own range: a position within the audio, a quiz of at most the title's question count.
-- Completion, once reached, stays.

create function public.hoeren_ilerleme_yaz(p_baslik_id integer, p_son_saniye double precision,
                                           p_tamamlandi boolean, p_quiz_puan integer default null,
                                           p_quiz_toplam integer default null)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  b hoeren_basliklari;
  v_soru integer;
  v_saniye double precision;
begin
  perform ic.hoeren_lesen_erisim('hoeren', p_baslik_id, false);
  select * into b from hoeren_basliklari where id = p_baslik_id;
  v_saniye := least(greatest(coalesce(p_son_saniye, 0), 0), case when b.duration > 0 then b.duration else 3600 end);
  if 'NaN'::double precision = p_son_saniye then
    v_saniye := 0;
  end if;
  if (p_quiz_puan is null) <> (p_quiz_toplam is null) then
    raise exception 'invalid_quiz: score and question count come together' using errcode = '22023';
  end if;
  v_soru := jsonb_array_length(b.quiz_lueckentext) + jsonb_array_length(b.quiz_rf) + jsonb_array_length(b.quiz_mc);
  if p_quiz_toplam is not null
     and (p_quiz_toplam < 1 or p_quiz_toplam > v_soru or p_quiz_puan < 0 or p_quiz_puan > p_quiz_toplam) then
    raise exception 'invalid_quiz: % of % for a title of % questions', p_quiz_puan, p_quiz_toplam, v_soru
      using errcode = '22023';
  end if;

  insert into user_hoeren_ilerleme as u (user_id, baslik_id, son_saniye, en_uzun_saniye, tamamlandi, tamamlanma,
                                         quiz_en_iyi, quiz_toplam)
  values (v_uid, b.id, v_saniye, v_saniye, coalesce(p_tamamlandi, false),
          case when p_tamamlandi then now() end, p_quiz_puan, p_quiz_toplam)
  on conflict (user_id, baslik_id) do update
    set son_saniye = excluded.son_saniye,
        en_uzun_saniye = greatest(u.en_uzun_saniye, excluded.en_uzun_saniye),
        tamamlandi = u.tamamlandi or excluded.tamamlandi,
        tamamlanma = coalesce(u.tamamlanma, excluded.tamamlanma),
        quiz_en_iyi = case when excluded.quiz_toplam is not null
                            and (u.quiz_toplam is null
                                 or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                    >= u.quiz_en_iyi::numeric / u.quiz_toplam)
                           then excluded.quiz_en_iyi else u.quiz_en_iyi end,
        quiz_toplam = case when excluded.quiz_toplam is not null
                            and (u.quiz_toplam is null
                                 or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                    >= u.quiz_en_iyi::numeric / u.quiz_toplam)
                           then excluded.quiz_toplam else u.quiz_toplam end,
        guncelleme = now();
  if p_quiz_toplam is not null then
    insert into user_hoeren_quiz (user_id, baslik_id, puan, toplam) values (v_uid, b.id, p_quiz_puan, p_quiz_toplam);
  end if;
end
$$;

create function public.lesen_quiz_sonuc_yaz(p_baslik_id integer, p_puan integer, p_toplam integer)
returns void
language plpgsql volatile security definer set search_path = pg_catalog, public as $$
declare
  v_uid uuid := ic.uye_kimligi();
  m lesen_metinleri;
  v_soru integer;
begin
  perform ic.hoeren_lesen_erisim('lesen', p_baslik_id, false);
  select * into m from lesen_metinleri where id = p_baslik_id;
  v_soru := jsonb_array_length(m.quiz_ja_nein) + jsonb_array_length(m.quiz_mc);
  if p_toplam is null or p_puan is null or p_toplam < 1 or p_toplam > v_soru or p_puan < 0 or p_puan > p_toplam then
    raise exception 'invalid_quiz: % of % for a text of % questions', p_puan, p_toplam, v_soru
      using errcode = '22023';
  end if;
  insert into user_lesen_ilerleme as u (user_id, baslik_id, quiz_en_iyi, quiz_toplam)
  values (v_uid, m.id, p_puan, p_toplam)
  on conflict (user_id, baslik_id) do update
    set quiz_en_iyi = case when u.quiz_toplam is null
                                or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                   >= u.quiz_en_iyi::numeric / u.quiz_toplam
                           then excluded.quiz_en_iyi else u.quiz_en_iyi end,
        quiz_toplam = case when u.quiz_toplam is null
                                or excluded.quiz_en_iyi::numeric / excluded.quiz_toplam
                                   >= u.quiz_en_iyi::numeric / u.quiz_toplam
                           then excluded.quiz_toplam else u.quiz_toplam end,
        guncelleme = now();
  insert into user_lesen_quiz (user_id, baslik_id, puan, toplam) values (v_uid, m.id, p_puan, p_toplam);
end
$$;

-- Statistics: a summary, the progress per level and per category, and the last seven days (oldest
-- first). A guest, who keeps nothing on the server, gets the totals and zeros.
create function public.hoeren_istatistik_getir() returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  with u as (select * from user_hoeren_ilerleme where user_id = auth.uid()),
       q as (select * from user_hoeren_quiz where user_id = auth.uid()),
       gun as (select (current_date - g)::date as tarih from generate_series(6, 0, -1) g)
  select jsonb_build_object(
    'ozet', jsonb_build_object(
      'toplamIcerik', (select count(*) from hoeren_basliklari),
      'dinlenen', (select count(*) from u where u.tamamlandi),
      'quizOran', coalesce((select avg(q.puan::double precision / q.toplam) from q), 0),
      'cozulenSoru', coalesce((select sum(q.toplam) from q), 0),
      'dinlenenSure', coalesce((select round(sum(u.en_uzun_saniye))::bigint from u), 0)),
    'cefr', coalesce((
      select jsonb_agg(jsonb_build_object('seviye', s.cefr, 'toplam', s.toplam, 'dinlenen', s.dinlenen)
                       order by s.cefr)
        from (select b.cefr, count(*) as toplam, count(*) filter (where u.tamamlandi) as dinlenen
                from hoeren_basliklari b left join u on u.baslik_id = b.id group by b.cefr) s), '[]'::jsonb),
    'kategoriler', coalesce((
      select jsonb_agg(jsonb_build_object('baslik', k.baslik, 'toplam', s.toplam, 'dinlenen', s.dinlenen)
                       order by k.sira)
        from hoeren_kategorileri k
        join (select b.kategori_id, count(*) as toplam, count(*) filter (where u.tamamlandi) as dinlenen
                from hoeren_basliklari b left join u on u.baslik_id = b.id group by b.kategori_id) s
          on s.kategori_id = k.id), '[]'::jsonb),
    'sonYediGun', (
      select jsonb_agg(jsonb_build_object(
               'tarih', gun.tarih,
               'dinleme', (select count(*) from u where u.tamamlanma::date = gun.tarih),
               'quiz', (select count(*) from q where q.zaman::date = gun.tarih))
             order by gun.tarih)
        from gun))
$$;

create function public.lesen_istatistik_getir() returns jsonb
language sql stable security definer set search_path = pg_catalog, public as $$
  with u as (select * from user_lesen_ilerleme where user_id = auth.uid()),
       q as (select * from user_lesen_quiz where user_id = auth.uid()),
       gun as (select (current_date - g)::date as tarih from generate_series(6, 0, -1) g)
  select jsonb_build_object(
    'ozet', jsonb_build_object(
      'toplamMetin', (select count(*) from lesen_metinleri),
      'okunan', (select count(*) from u),
      'quizOran', coalesce((select avg(q.puan::double precision / q.toplam) from q), 0),
      'cozulenSoru', coalesce((select sum(q.toplam) from q), 0),
      'okunanKelime', coalesce((select sum(m.kelime_sayisi) from u join lesen_metinleri m on m.id = u.baslik_id), 0)),
    'cefr', coalesce((
      select jsonb_agg(jsonb_build_object('seviye', s.cefr, 'toplam', s.toplam, 'okunan', s.okunan) order by s.cefr)
        from (select m.cefr, count(*) as toplam, count(u.user_id) as okunan
                from lesen_metinleri m left join u on u.baslik_id = m.id group by m.cefr) s), '[]'::jsonb),
    'kategoriler', coalesce((
      select jsonb_agg(jsonb_build_object('baslik', k.baslik, 'toplam', s.toplam, 'okunan', s.okunan)
                       order by k.sira)
        from lesen_kategorileri k
        join (select m.kategori_id, count(*) as toplam, count(u.user_id) as okunan
                from lesen_metinleri m left join u on u.baslik_id = m.id group by m.kategori_id) s
          on s.kategori_id = k.id), '[]'::jsonb),
    'sonYediGun', (
      select jsonb_agg(jsonb_build_object(
               'tarih', gun.tarih,
               'okuma', (select count(*) from u where u.ilk_okuma::date = gun.tarih),
               'quiz', (select count(*) from q where q.zaman::date = gun.tarih))
             order by gun.tarih)
        from gun))
$$;

revoke all on function public.hoeren_ilerleme_yaz(integer, double precision, boolean, integer, integer),
  public.lesen_quiz_sonuc_yaz(integer, integer, integer), public.hoeren_istatistik_getir(),
  public.lesen_istatistik_getir()
  from public, anon, authenticated;
grant execute on function public.hoeren_ilerleme_yaz(integer, double precision, boolean, integer, integer),
  public.lesen_quiz_sonuc_yaz(integer, integer, integer), public.hoeren_istatistik_getir(),
  public.lesen_istatistik_getir()
  to authenticated;
